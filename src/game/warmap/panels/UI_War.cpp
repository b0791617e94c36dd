#include "game/warmap/panels/UI_War.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/WarData.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/WarUtils.h"
#include "game/warmap/panels/UI_Player.h"

REGISTER_COMPONENT(UI_War);

namespace {

constexpr float unfolded = -30, unfoldedAfterTween = -35, foldSeconds = 0.5f;
// How long the view takes to follow the avatar.
constexpr float viewGlideSeconds = 0.3f;

// Near an edge the view rests on it.
float Edged(float position, float low, float high)
{
    return position <= low ? 0.f : position >= high ? 1.f : position;
}

void WriteProgress(Text& line, std::string_view key, int total, int remaining, bool emptyWhenNone = false)
{
    const bool empty = emptyWhenNone && total == 0;
    line.SetText(empty ? std::string() : Word(key) + Word("Main.Colon") + Format("{0}/{1}", total - remaining, total));
    if (const Ref<Node> check = line.GetNode().Find("Checkmark_img"))
        check->SetActive(!empty && remaining == 0);
    // A goal without its words shows neither its icon nor a tick.
    if (Node* const goal = line.GetNode().Parent())
        goal->SetActive(!empty);
}

} // namespace

void UI_War::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(scrollrect, map_content, infoFrame_down, infoFrame_btn, farm_btn, level_txt, remainEnemy_txt,
           remainVillage_txt, remainRes_txt, remainMiracle_txt, bg_img, mask_img);
}

void UI_War::OnCreate()
{
    infoFrame_btn->onClick.Add(this, &UI_War::OnLevelInfoFrameButtonDown);
    farm_btn->onClick.Add(this, &UI_War::OnFarmButtonDown);
}

void UI_War::OnView()
{
    UIBase::OnView();
    WarManager::Instance().Init(false);
    SetScrollRect();
    InitInfoFrame();
}

void UI_War::RefreshUI()
{
    UpdateOccupyInfo();
    UpdateLevelText();
    UpdateEnemyInfoText();
    UpdateVillageInfoText();
    UpdateResInfoText();
    UpdateMiracleInfoText();
}

void UI_War::Update()
{
    if (const Ref<Node> redPoint = farm_btn->GetNode().Find("RedPoint_img"))
        redPoint->SetActive(WarUtils::CanHarvest());
}

void UI_War::SetScrollRect()
{
    const WarManager& war = WarManager::Instance();
    const WarConfig& config = war.GetWarConfig();
    const int rows = war.GetTotalRow(), columns = war.GetTotalCloumn();
    if (rows < 1 || columns < 1)
        return;
    const AreaKey avatar = AreaKey::Parse(WarData::Get().curArea).value_or(AreaKey{1, 2});

    const float vertical = avatar.row == 1 ? 0.f : Edged(float(avatar.row) / float(rows), 0.2f, 0.8f);
    const float horizontal = Edged(float(avatar.column) / float(columns), 0.26f, 0.8f);
    map_content->SetLocalPosition({0, 0, 0});
    // Above the highest row lies as much again as the level's frame covers, so that the avatar can stand clear of the
    // frame wherever it is.
    map_content->SetSize({config.area_weight * float(columns - 1),
                          config.content_initHeight + config.area_height * float(rows - 2) + FrameCover()});
    scrollrect->SetNormalizedPosition({horizontal, vertical});
    KeepInView(false);
}

float UI_War::FrameCover() const
{
    // As the frame stands unfolded, whatever it does now.
    const float tabBelow = infoFrame_down->LocalRect().min.y - infoFrame_btn->GetNode().RectIn(*infoFrame_down).min.y;
    return -unfolded + infoFrame_down->Size().y + std::max(0.f, tabBelow);
}

void UI_War::KeepInView(bool glide)
{
    WarManager& war = WarManager::Instance();
    const std::optional<AreaKey> avatar = AreaKey::Parse(WarData::Get().curArea);
    if (!avatar || !war.AreaAt(avatar->row, avatar->column))
        return;
    // The avatar with its level, and the areas that it can walk to next.
    const WarConfig& config = war.GetWarConfig();
    const Vec2 halfArea = Vec2(config.area_spaceX, config.area_spaceY) * 0.5f;
    const Vec2 centre = war.AreaPositionOf(avatar->row, avatar->column);
    Rect standing{centre - halfArea, centre + halfArea};
    if (war.Player) {
        const Node& figure = war.Player->GetNode();
        standing = standing.Union(figure.RectIn(*map_content));
        if (const Ref<Node> level = figure.Find("Frame"))
            standing = standing.Union(level->RectIn(*map_content));
    }
    Rect around = standing;
    for (const AreaKey next : NeighboursOf(*avatar))
        if (const Ref<Node> area = war.AreaAt(next.row, next.column); area && !war.IsTerrain(*area)) {
            const Vec2 at = war.AreaPositionOf(next.row, next.column);
            around = around.Union({at - halfArea, at + halfArea});
        }

    const Rect clear{{0, 0}, {0, FrameCover()}};
    const Vec2 viewSize = scrollrect->Viewport().Size();
    const Rect& focus = around.Size().y <= viewSize.y - FrameCover() ? around : standing;
    const Vec2 target = scrollrect->NormalizedPositionShowing(focus, clear);
    glideView.Kill();
    if (!glide) {
        scrollrect->SetNormalizedPosition(target);
        return;
    }
    const Vec2 from = scrollrect->NormalizedPosition();
    glideView = Tween::Number(this, 0, 1, viewGlideSeconds, [this, from, target](double done) {
        scrollrect->SetNormalizedPosition(glm::mix(from, target, float(done)));
    });
}

void UI_War::InitInfoFrame()
{
    // A fold under way would carry the frame off again.
    fold.Kill();
    infoFrame_down->SetAnchoredPosition({infoFrame_down->AnchoredPosition().x, unfolded});
    isOpen = true;
    inFold = false;
    PointArrow();
}

void UI_War::PointArrow()
{
    // Up folds the frame away, down brings it back.
    if (const Ref<Node> arrow = infoFrame_btn->GetNode().Find("Arrow"))
        arrow->SetScale({1, isOpen ? -1.f : 1.f, 1});
    ShowSheet(isOpen);
}

// Folded, the sheet and its words lie behind the header and partly beyond the edge of the screen, so that only the
// tab shows.
void UI_War::ShowSheet(bool shown)
{
    for (int i = 0; i < infoFrame_down->ChildCount(); ++i)
        if (Node& part = infoFrame_down->Child(i); &part != &infoFrame_btn->GetNode())
            part.SetActive(shown);
}

void UI_War::UpdateLevelText()
{
    level_txt->SetText(Word("第x关", WarData::Get().curWarLevel));
}

void UI_War::UpdateEnemyInfoText()
{
    const WarManager& war = WarManager::Instance();
    WriteProgress(*remainEnemy_txt, "击败敌人", war.GetTotalEnemyCount(), war.GetRemainEnemyCount());
}

void UI_War::UpdateVillageInfoText()
{
    const WarManager& war = WarManager::Instance();
    WriteProgress(*remainVillage_txt, "拜访村庄", war.GetTotalVillageCount(), war.GetRemainVillageCount());
}

void UI_War::UpdateResInfoText()
{
    const WarManager& war = WarManager::Instance();
    WriteProgress(*remainRes_txt, "拾取资源", war.GetTotalResCount(), war.GetRemainResCount());
}

void UI_War::UpdateMiracleInfoText()
{
    const WarManager& war = WarManager::Instance();
    WriteProgress(*remainMiracle_txt, "解锁奇迹", war.GetTotalMiracleCount(), war.GetRemainMiracleCount(), true);
}

void UI_War::OnLevelInfoFrameButtonDown()
{
    if (inFold)
        return;
    inFold = true;
    const bool wasOpen = isOpen;
    // Folded, the frame lies behind the header, and only its button hangs below.
    const float folded = infoFrame_down->Size().y;
    if (!wasOpen)
        ShowSheet(true);
    fold = Tween::MoveAnchoredY(infoFrame_down, wasOpen ? folded : unfoldedAfterTween, foldSeconds)
               .OnComplete(this, [this, wasOpen] {
                   isOpen = !wasOpen;
                   inFold = false;
                   PointArrow();
               });
}

void UI_War::OnFarmButtonDown()
{
    if (const Ref<UIBase> farm = UIMgr::Instance().OpenUI<UIBase>("UI_Farm", true))
        farm->GetNode().SetParent(&GetNode());
}

void UI_War::SetScrolling(bool scrolls)
{
    scrollrect->SetEnabled(scrolls);
}

std::vector<Rect> UI_War::OverMap(const Node& space) const
{
    return {infoFrame_down->RectIn(space), infoFrame_btn->GetNode().RectIn(space),
            DrawnRectIn(farm_btn->GetNode(), space)};
}
