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
#include "game/warmap/LabelPlacement.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/WarUtils.h"
#include "game/warmap/panels/MarkerLabel.h"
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
    // frame wherever it is. Below the map's own bottom lies a row more, where the view may rest to keep a marker of the
    // row under the frame clear of its tab; the map's units still count from its own bottom.
    const float height = config.content_initHeight + config.area_height * float(rows - 2) + FrameCover(),
                below = config.area_height;
    Placement placement = map_content->GetPlacement();
    placement.pivot.y = below / (height + below);
    map_content->SetPlacement(placement);
    map_content->SetSize({config.area_weight * float(columns - 1), height + below});
    // The vertical position is that of the map without the row below.
    const float overhang = std::max(0.f, height - scrollrect->Viewport().Size().y);
    scrollrect->SetNormalizedPosition({horizontal, (below + vertical * overhang) / (below + overhang)});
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
    ShowAvatar(glide, false);
}

void UI_War::LateUpdate()
{
    // Moved by a walk or by a step that the tutorial leads, the avatar takes the view along in the same frame: a view
    // that caught up only after each step fell behind on a long walk, and let the avatar pass under the level's frame.
    const WarManager& war = WarManager::Instance();
    if (war.Player && placedFor && war.Player->GetNode().LocalPosition() != *placedFor)
        ShowAvatar(false, true);
}

void UI_War::ShowAvatar(bool glide, bool moving)
{
    WarManager& war = WarManager::Instance();
    const std::optional<AreaKey> avatar = AreaKey::Parse(WarData::Get().curArea);
    if (!avatar || !war.AreaAt(avatar->row, avatar->column))
        return;
    // The avatar with its level, and the areas that it can walk to next.
    const WarConfig& config = war.GetWarConfig();
    const Vec2 step(config.area_spaceX, config.area_spaceY), halfArea = step * 0.5f;
    Vec2 centre = war.AreaPositionOf(avatar->row, avatar->column);
    if (war.Player) {
        const Vec3 standsAt = war.Player->GetNode().LocalPosition();
        placedFor = standsAt;
        centre = {standsAt.x, standsAt.y};
    }
    Rect figure{centre, centre};
    if (war.Player) {
        const Node& avatarNode = war.Player->GetNode();
        figure = avatarNode.RectIn(*map_content);
        if (const Ref<Node> level = avatarNode.Find("Frame"))
            figure = figure.Union(level->RectIn(*map_content));
    }
    const Rect standing = figure.Union({centre - halfArea, centre + halfArea});
    Rect around = standing;
    if (moving) {
        // Between areas the avatar has no neighbours of its own; the room of a step on every side holds them all, and
        // moves with the avatar, so the view glides along without a jump.
        around = around.Union({centre - step - halfArea, centre + step + halfArea});
    } else {
        for (const AreaKey next : NeighboursOf(*avatar))
            if (const Ref<Node> area = war.AreaAt(next.row, next.column); area && !war.IsTerrain(*area)) {
                const Vec2 at = war.AreaPositionOf(next.row, next.column);
                around = around.Union({at - halfArea, at + halfArea});
            }
    }

    const Rect clear{{0, 0}, {0, FrameCover()}};
    const Vec2 viewSize = scrollrect->Viewport().Size();
    const Rect& focus = around.Size().y <= viewSize.y - FrameCover() ? around : standing;
    Vec2 target = scrollrect->NormalizedPositionShowing(focus, clear);
    // Moving, the view goes along smoothly. At rest it keeps the markers clear of the tab, with what it must show in
    // sight, or failing that with the avatar and its level in sight.
    if (!moving)
        target = ClearOfMarkers(target, {focus, figure});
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

Vec2 UI_War::ClearOfMarkers(Vec2 target, std::initializer_list<Rect> focuses) const
{
    const WarManager& war = WarManager::Instance();
    const Node& content = *map_content;
    const Rect view = scrollrect->Viewport().RectIn(content), whole = content.LocalRect();
    const float range = whole.Size().y - view.Size().y;
    if (range <= 0 || !scrollrect->Scrolls(Vertical))
        return target;
    std::vector<Rect> pictures;
    for (const Ref<Node>& marker : war.Markers())
        if (const auto area = AreaKey::Parse(marker->Parent() ? marker->Parent()->name : "");
            area && marker->IsActiveInHierarchy() && war.UnlockMask(area->row, area->column))
            pictures.push_back(PictureOf(*marker, content));
    const std::vector<Rect> over = OverMarkers(content);
    const auto clearAt = [&](float shift) {
        return std::ranges::none_of(pictures, [&](const Rect& picture) {
            return std::ranges::any_of(over, [&](const Rect& rect) {
                return OverlapArea(picture, {rect.min + Vec2(0, shift), rect.max + Vec2(0, shift)}) > 0;
            });
        });
    };

    // By how much of the content the view lies above where it is now: at the target, and at most and least while the
    // focus stays in sight and the view on the content.
    const float wanted = (target.y - scrollrect->NormalizedPosition().y) * range;
    for (const Rect& focus : focuses) {
        const float low = std::max(whole.min.y - view.min.y, focus.max.y + FrameCover() - view.max.y);
        const float high = std::min(whole.max.y - view.max.y, focus.min.y - view.min.y);
        if (wanted < low || wanted > high)
            continue;
        for (float apart = 0; apart <= high - low; ++apart)
            for (const float shift : {wanted - apart, wanted + apart})
                if (shift >= low && shift <= high && clearAt(shift))
                    return {target.x, target.y + (shift - wanted) / range};
    }
    return target;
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

std::vector<Rect> UI_War::OverMarkers(const Node& space) const
{
    Rect tab = infoFrame_btn->GetNode().RectIn(space);
    tab.max.y = std::min(tab.max.y, infoFrame_down->RectIn(space).min.y);
    return {tab};
}
