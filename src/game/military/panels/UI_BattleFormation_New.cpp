/*
 * Runs the deployment before a battle: the player picks a kind, a finger's path becomes soldiers
 * on the ground, and the battle is started. UIDrawLine reports when a drag begins and ends, while
 * Update polls the touch and places the soldiers in between. They gather in curDrawLineRecord,
 * which EndLine moves to the undo stack. FormationManager holds the selection and the room left,
 * and its events bring the buttons and the counter up to date. A restored formation excludes
 * drawing, so the strip is forbidden while the toggle is on.
 */
#include "game/military/panels/UI_BattleFormation_New.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployGround.h"
#include "game/battle/Framing.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/AssetsManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/guide/HollowOutMask.h"
#include "game/guide/UI_Guide3.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/FormationItems.h"
#include "game/military/panels/UIDrawLine.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(UI_BattleFormation_New);

namespace {

constexpr Vec3 aboveGround{0, 0.1f, 0};

void Tell(std::string_view word)
{
    constexpr float offset = 150, seconds = 1;
    Utils::ShowPopups(Word(word), offset, seconds, false);
}

} // namespace

void UI_BattleFormation_New::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(soldierItem_go, soldierItem_frame, selectSoldierPanel, beginBattle_btn, quit_btn, revert_btn, population_txt,
           ui_drawline, UseLast, UseLastHint, UseLastRow, UseLastMask, title_img, epoch_sprites);
}

void UI_BattleFormation_New::OnCreate()
{
    using Self = UI_BattleFormation_New;
    beginBattle_btn->onClick.Add(this, &Self::OnBeginBattleButtonDown);
    quit_btn->onClick.Add(this, [] { BattleManager::Instance().ExitBattleScene(false, false); });
    revert_btn->onClick.Add(this, &Self::RevertLineSoldier);
    ui_drawline->onBeginDragCB.Add(this, &Self::BeginLine);
    ui_drawline->onEndDragCB.Add(this, &Self::EndLine);
    UseLast->onValueChanged.Add(this, &Self::UseLastFormation);
    UseLastHint->onClick.Add(this,
                             [] { Tell(HasLastFormation() ? "清空阵地后可以使用上次布阵功能" : "没有上次布阵数据"); });
    UseLastRow->SetActive(BattleManager::Instance().CurBattleMode == BattleMode::PVE);
    GetNode().Find("Mask1")->Get<HollowOutMask>()->SetTarget(&ui_drawline->GetNode());
    FormationManager::Instance().onPopulationChanged.Add(this, &Self::RefreshPopulation);
    FormationManager::Instance().onSoldierSelected.Add(this, &Self::onSoldierChanged);
}

void UI_BattleFormation_New::OnView()
{
    UIBase::OnView();
    // Reset comes first, because MakeItems then registers each type's room with the manager and
    // selects a kind.
    FormationManager::Instance().Reset();
    MakeItems();
}

// The opponent stands by now, so the camera can frame both camps before the strip and its ground are measured.
void UI_BattleFormation_New::OnStart()
{
    BattleManager::Instance().GameSceneRoot()->FrameFormation(*GetNode().Get<FieldWindow>());
    ui_drawline->FitToCamera();
    const Rect strip = Canvas::ScreenRect(ui_drawline->GetNode());
    const auto leftBottom = DeployGround::GroundAt(strip.min), rightTop = DeployGround::GroundAt(strip.max);
    // Either corner may miss the ground, and then the place area is left as it was.
    if (leftBottom && rightTop)
        BattleManager::Instance().GameSceneRoot()->SetPlaceArea(*leftBottom, *rightTop);
}

void UI_BattleFormation_New::MakeItems()
{
    // Epochs count from 1 and pictures from 0. With five pictures, epoch 0 shows the first and
    // epoch 7 the fifth; the list must not be empty.
    const auto epoch = size_t(std::clamp<int>(PlayerData::Get().epoch, 1, int(epoch_sprites.size())));
    title_img->SetSprite(epoch_sprites.at(epoch - 1));
    for (const Ref<Item>& item : std::exchange(tempSoldierItemList, {}))
        item->GetNode().Destroy();
    const MilitaryManager& military = MilitaryManager::Instance();
    FormationManager& formation = FormationManager::Instance();
    for (int type = 1; type <= military.GetSoldierTypeCountByEpoch(); ++type) {
        const Ref<Item> item = soldierItem_go->Clone(soldierItem_frame.Get()).Get<Item>();
        item->soldierIdList = military.GetSoldierIdByTypeAndEpoch(type, MilitaryManager::GetTypeEpoch(type));
        item->CurId = item->soldierIdList.at(0);
        item->soldierItem_btn->onClick.Add(this, [this, item] { Choose(*item); });
        item->SetActive(true);
        formation.InitSoldierRemainPopulationDict(type, item->soldierIdList);
        tempSoldierItemList.push_back(item);
    }
    // Selecting comes last: a change of selection refreshes all the items, so they and their room
    // must exist.
    formation.SetCurSelectSoldier(tempSoldierItemList.at(0)->CurId);
}

void UI_BattleFormation_New::Choose(Item& item)
{
    FormationManager::Instance().SetCurSelectSoldier(item.CurId);
    if (item.soldierIdList.size() > 1)
        selectSoldierPanel->ShowSelectSoldierPanel(item);
    else
        selectSoldierPanel->SetActive(false);
}

// Changing between the two kinds of a type converts the lines that are drawn.
void UI_BattleFormation_New::onSoldierChanged(const std::string& oldId, const std::string& newId)
{
    // A change to another type leaves the lines alone. Within a type, each matching record takes
    // the new id and the soldiers that ReplaceSoldiers returns, so that a later revert removes
    // those now standing.
    if (BattleHelper::SoldierType2GroupType(oldId) == BattleHelper::SoldierType2GroupType(newId))
        for (DrawLineRecord& line : drawLineRecordCache)
            if (line.soldier_id == oldId)
                line = {newId, BattleManager::Instance().ReplaceSoldiers(line.add_soldiers, oldId, newId)};
    RefreshPopulation();
}

void UI_BattleFormation_New::OfferKinds(const std::vector<std::string>& ids)
{
    FormationManager& formation = FormationManager::Instance();
    for (const Ref<Item>& item : tempSoldierItemList) {
        // Taken before CurId changes, since afterwards the item might no longer match the
        // manager's selection.
        const bool isChosen = item->CurId == formation.CurSelectSoldier();
        for (const std::string& id : ids)
            if (std::ranges::count(item->soldierIdList, id) > 0)
                item->CurId = id;
        if (isChosen)
            formation.SetCurSelectSoldier(item->CurId);
    }
}

void UI_BattleFormation_New::RefreshPopulation()
{
    const int population = FormationManager::Instance().CurPopulation;
    population_txt->SetText(fmt::format("{} {}/{}", Word("部队上限"), population, FormationManager::ArmyLimit()));
    for (const Ref<Item>& item : tempSoldierItemList)
        item->Refresh();
    // Switching on needs an empty field, switching off does not. With a population of 12 from
    // drawn lines the toggle is locked; with 12 from a restored formation it is on already and
    // stays usable.
    const bool canSwitch = HasLastFormation() && (population == 0 || UseLast->IsOn());
    UseLast->SetInteractable(canSwitch);
    UseLastHint->SetActive(!canSwitch);
}

std::optional<DeployGround> UI_BattleFormation_New::Ground() const
{
    return DeployGround::Under(Canvas::ScreenRect(ui_drawline->GetNode()));
}

bool UI_BattleFormation_New::HasLastFormation()
{
    const LastFromationData& last = BattleManager::Instance()._lastFromationData;
    return last.saveEcoph >= 0 && last.poplation > 0;
}

void UI_BattleFormation_New::UseLastFormation(bool use)
{
    UseLastMask->SetActive(use);
    // Forbidding the strip ends a line under way, and EndLine pushes its record onto the undo
    // stack. The stack is therefore cleared afterwards, or that record would outlive the clearing.
    ui_drawline->SetCanDrawLine(!use);
    drawLineRecordCache.clear();
    BattleManager::Instance().CleanLastFormationData();
    if (use)
        BattleManager::Instance().LoadLastFormationData();
}

void UI_BattleFormation_New::Update()
{
    // L restores and K clears, and L wins when both are pressed.
    if (const bool restores = Input::KeyPressed("L");
        Config::Get().openCheatButton && (restores || Input::KeyPressed("K"))) {
        if (restores && !HasLastFormation()) {
            // Says that there is none, and leaves the field as it is.
            BattleManager::Instance().LoadLastFormationData();
        } else {
            // Set without notice, because UseLastFormation is called directly below and must not
            // run twice.
            UseLast->SetOnWithoutNotify(restores);
            // Needed for K: allowing the strip does not end a line, whose record would then reach
            // the stack after it was cleared.
            ui_drawline->EndLine();
            UseLastFormation(restores);
        }
    }
    // CheckPlaceSoldiers allows the strip again whenever the chosen kind fits, which would undo
    // the ban that a restored formation sets.
    if (!UseLast->IsOn())
        CheckPlaceSoldiers();
}

void UI_BattleFormation_New::BeginLine()
{
    if (UseLast->IsOn())
        return;
    const FormationManager& formation = FormationManager::Instance();
    // The kind is fixed here for the whole line. Without a last position, its first soldier skips
    // the spacing check.
    curDrawLineRecord = {formation.CurSelectSoldier(), {}};
    lastPlacePosition.reset();
    if (!RefuseIfNoRoom())
        selectSoldierPanel->FadeOut();
}

// Checks the whole army before the chosen type, so a full army is named as the reason even when
// the type is full too. True means that the player has been told.
bool UI_BattleFormation_New::RefuseIfNoRoom()
{
    const FormationManager& formation = FormationManager::Instance();
    if (formation.CurPopulation >= FormationManager::ArmyLimit()) {
        if (const Ref<UI_Guide3> guide = UI_Guide3::Running(); guide && GuideManager::Instance().InGuide)
            guide->ConinueBattleFormationGuide2();
        Tell("部队数量已达上限");
        return true;
    }
    if (!formation.canPlaceSoldier(formation.CurSelectSoldier())) {
        Tell("人口不足");
        return true;
    }
    return false;
}

void UI_BattleFormation_New::EndLine()
{
    // Copied first, because the exchange below empties the record. A drag that placed nobody
    // leaves no undo step.
    const std::string id = curDrawLineRecord.soldier_id;
    if (!curDrawLineRecord.add_soldiers.empty())
        drawLineRecordCache.push_back(std::exchange(curDrawLineRecord, {}));
    if (RefuseIfNoRoom())
        return;
    // A line that used the last of its type's room ends the battle guide's first drawing as a refused soldier does.
    const FormationManager& formation = FormationManager::Instance();
    if (const Ref<UI_Guide3> guide = UI_Guide3::Running();
        guide && !guide->IsReading() && !id.empty() &&
        formation.GetRemainPopulation(id) < FormationManager::WeightOf(id))
        guide->ConinueBattleFormationGuide1();
}

void UI_BattleFormation_New::CheckPlaceSoldiers()
{
    const FormationManager& formation = FormationManager::Instance();
    BattleManager& battle = BattleManager::Instance();
    // Comes before isDrawingLine is read: once the last soldier has used up the room, this ends
    // the line in the next frame and the marker goes out.
    ui_drawline->SetCanDrawLine(formation.canPlaceSoldier(formation.CurSelectSoldier()));

    const bool isDrawing = ui_drawline->isDrawingLine && Input::Touches().size() == 1;
    const auto ground = isDrawing ? DeployGround::GroundAt(Input::Touches().front().position) : std::nullopt;
    Node& marker = *battle.GameSceneRoot()->PlaceSoldier;
    marker.SetActive(ground.has_value());
    if (!ground)
        return;
    const Vec3 point = *ground + aboveGround;
    marker.SetPosition(point);

    const std::string id = curDrawLineRecord.soldier_id;
    if (lastPlacePosition && !KeepsSpacing(point, *lastPlacePosition, PlaceSpacing(id)))
        return;
    // A soldier needs its full weight: with 1 left and a weight of 2, the line ends here.
    if (formation.GetRemainPopulation(id) < FormationManager::WeightOf(id)) {
        if (const Ref<UI_Guide3> guide = UI_Guide3::Running())
            guide->ConinueBattleFormationGuide1();
        Tell("该兵种数量已达上限");
        ui_drawline->EndLine();
        return;
    }
    // Set even when GenerateSoldier_PC returns null, so the next try waits until the finger has
    // moved on.
    lastPlacePosition = point;
    if (const Ref<BaseSoldier> soldier = battle.GenerateSoldier_PC(id, point)) {
        soldier->AnimaShow();
        curDrawLineRecord.add_soldiers.push_back(soldier);
    }
}

void UI_BattleFormation_New::RevertLineSoldier()
{
    if (drawLineRecordCache.empty())
        return;
    const DrawLineRecord line = std::move(drawLineRecordCache.back());
    drawLineRecordCache.pop_back();
    FormationManager::Instance().ReducePopulation_New(line.soldier_id, int(line.add_soldiers.size()));
    for (const Ref<BaseSoldier>& soldier : line.add_soldiers) {
        // The camp's group lets go of the soldier before it is recycled, so that it keeps no
        // reference to one that has been handed back.
        std::erase(BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers, soldier);
        AssetsManager::Instance().RecyleSoldier(*soldier);
    }
}

void UI_BattleFormation_New::OnBeginBattleButtonDown()
{
    if (FormationManager::Instance().CurPopulation <= 0) {
        Tell("没有参加战斗的士兵");
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    // The place area and the marker belong to the scene root, not to this panel, so they are
    // hidden by hand.
    battle.GameSceneRoot()->HidePlaceArea();
    battle.GameSceneRoot()->PlaceSoldier->SetActive(false);
    Close(true);
    battle.InitBattle();
}
