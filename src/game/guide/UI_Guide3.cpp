/*
 * Guides the player through the first war: onto an area of the war map, on to the camp beyond it,
 * then through placing two kinds of soldiers and casting two skills. In most steps a copy of a
 * real control is laid on this panel, and a press on it drops or disables the copy, drives the
 * real game object and brings up the next step. The war map steps chain to one another, whereas
 * the formation and battle parts begin when InitBattleFormationGuide and SkillGuide1 are called. A
 * step that finds its control gone ends the guide through Abandon on the map, or through
 * GiveUpBattle once the formation or the battle has been altered.
 */
#include "game/guide/UI_Guide3.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/SkillRow.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Records.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/HollowOutMask.h"
#include "game/military/FormationManager.h"
#include "game/military/panels/FormationItems.h"
#include "game/military/panels/UIDrawLine.h"
#include "game/military/panels/UI_BattleFormation_New.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"

REGISTER_COMPONENT(UI_Guide3);

namespace {

// Where the finger starts its slide across the strip to draw on, from the strip's middle.
constexpr Vec2 slideStart{-200, 100};
// How far above the strip the middle of the drawing steps' hint lies.
constexpr float hintClearance = 110;
// How long after the avatar's arrival at the camp its battle must have begun.
constexpr float battleGrace = 1;
// The first area to step onto, and the camp beyond it.
constexpr int areaRow = 1, areaColumn = 3, campRow = 2, campColumn = 3;

// Looked up anew in each step and not kept, since the panel may close while a hint is read; the
// result may be null.
Ref<UI_BattleFormation_New> Formation()
{
    return UIMgr::Find<UI_BattleFormation_New>();
}

// The screen of the guided battle while it is fought: once a side has fallen, no step may stop time.
Ref<UI_Battle> BattleScreen()
{
    BattleManager& battle = BattleManager::Instance();
    return battle.CurBattleMode == BattleMode::PVE && battle.InBattle ? battle.battleUI : nullptr;
}

// Slots count from 0. The result is null when no guided battle is being fought, or when the slot
// has no button yet: with one button in the list, slot 1 gives 1 <= 1 and so null.
Ref<UI_PressBtn> SkillSlot(int slot)
{
    const Ref<UI_Battle> screen = BattleScreen();
    if (!screen || std::ssize(screen->skillArea->skill_buttons) <= slot)
        return nullptr;
    return screen->skillArea->skill_buttons[size_t(slot)];
}

// Asks for the soldiers hostile to the AI, which are the player's own. Empty entries and the dead
// do not count.
bool AnyAlive(SoldierType kind)
{
    return std::ranges::any_of(BattleManager::Instance().GetHostilitySoldiers(BattleCamp::AI),
                               [kind](const Ref<BaseSoldier>& soldier) {
                                   return soldier && soldier->soldierType == kind && !soldier->isDead();
                               });
}

} // namespace

// The war map.

void UI_Guide3::OnStart()
{
    StartRoutine(Begin());
}

Routine UI_Guide3::Begin()
{
    co_await Seconds(0.1);
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main || !main->Bar_War) {
        Abandon("the main screen has no war button");
        co_return;
    }
    war_btn = Copy(main->Bar_War->GetNode());
    war_btn->SetSize({100, 100});
    // The smaller copy's red point would sit beside the real one's, which shows behind it: it covers that one.
    const Ref<Node> redPoint = war_btn->FindBelow("RedPoint_img");
    if (const Ref<Node> real = main->Bar_War->GetNode().FindBelow("RedPoint_img"); redPoint && real)
        redPoint->SetPosition(real->Position());
    OnPress(*war_btn, [this] { StartRoutine(OnWarButtonDown()); });
    PointAt(*war_btn);
    Say("Guide3-1", {170, 450}, HintStyle::FlyIn);
    Counter::ShowGuide(4, "解锁战争");
}

// Starts the building of the map by the real button's handler, then waits frame by frame until the
// build has ended, well or badly.
Routine UI_Guide3::OnWarButtonDown()
{
    PassOn(war_btn, [] {
        if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
            main->OnWarButtonDown();
    });
    // A map built earlier in this run is not built again; only a build under way is waited for.
    co_await NextFrame();
    WarManager& war = WarManager::Instance();
    while (war.IsBuilding())
        co_await NextFrame();
    // The loop above also ends when a build has failed, so the result needs its own test.
    if (!war.IsBuilt()) {
        Abandon("the war map is not built");
        co_return;
    }
    area_btn =
        CopyArea(areaRow, areaColumn, [this] { OnAreaButtonDown(WarManager::Instance().GetWarConfig().move_time); });
    // CopyArea has already abandoned the guide when it returns null, so there is nothing left to
    // do but stop.
    if (!area_btn)
        co_return;
    HoldAvatar(true);
    PointAt(*area_btn);
    Say("Guide3-2", {200, 200}, HintStyle::Placed, [this] { RestartTapping(); });
    // The key for row 1 and column 3 is "1-3". An area without an entry counts as not occupied.
    // One that is occupied needs no press: the step runs at once, with no walk to wait for.
    const bool* occupied = WarData::Get().areaOccupyDict.Find(fmt::format("{}-{}", areaRow, areaColumn));
    if (occupied && *occupied)
        OnAreaButtonDown(0);
}

// Returns null only after it has abandoned the guide: a caller must then return without starting
// another step.
Ref<Node> UI_Guide3::CopyArea(int row, int column, Action handler)
{
    const Ref<Node> real = WarManager::Instance().AreaAt(row, column);
    if (!real) {
        Abandon(fmt::format("the war map has no area {}-{}", row, column));
        return nullptr;
    }
    const Ref<Node> copy = Copy(*real);
    copy->name = real->name;
    // The copy takes the tap itself, not the area's own receiver.
    if (const Ref<Node> receiver = copy->Find("ClickArea"))
        receiver->SetActive(false);
    if (const Ref<Image> ground = copy->Get<Image>())
        ground->blocksPointer = true;
    OnPress(*copy, std::move(handler));
    return copy;
}

// Moves the avatar between this panel and the map while keeping its place in the world, so that it
// does not jump. On the panel it becomes the last child, above the area's copy, which would
// otherwise cover it; hence the copy has to be made first. Each hold is undone by the following
// step when the walk ends.
void UI_Guide3::HoldAvatar(bool onPanel)
{
    const WarManager& war = WarManager::Instance();
    const Ref<UI_War> map = war.Panel();
    if (!war.Player || !map)
        return;
    Node& avatar = war.Player->GetNode();
    avatar.SetParent(onPanel ? &GetNode() : map->map_content.Get(), Keep::World);
    if (onPanel)
        avatar.SetAsLastSibling();
}

// The wait is the avatar's walking time after a press, or 0 when the area was already occupied.
void UI_Guide3::OnAreaButtonDown(float _waitTime)
{
    if (!area_btn || enemy_btn)
        return;
    Counter::ShowGuide(5, "战斗引导");
    // The test above lets a call through until the camp's copy exists, so during the walk it is
    // the disabled button that keeps a second press from starting the step again.
    area_btn->Get<Button>()->SetEnabled(false);
    WarManager& war = WarManager::Instance();
    if (war.Player)
        war.Player->MoveToSelectArea(areaRow, areaColumn);
    Raise();
    After(_waitTime, [this] {
        Drop(area_btn);
        HidePointers();
        // Back to the map before the camp is checked, so that the avatar is not left on this panel
        // if the guide is abandoned here.
        HoldAvatar(false);
        if (WarManager::Instance().GetObjectType(campRow, campColumn) != ObjectType::Enemy) {
            Abandon("the first camp is gone");
            return;
        }
        enemy_btn = CopyArea(campRow, campColumn, [this] { OnEnemyButtonDown(); });
        if (!enemy_btn)
            return;
        HoldAvatar(true);
        PointAt(*enemy_btn);
        Say("Guide3-3", {150, 200}, HintStyle::Placed, [this] { RestartTapping(); });
    });
}

void UI_Guide3::OnEnemyButtonDown()
{
    enemy_btn->Get<Button>()->SetEnabled(false);
    WarManager& war = WarManager::Instance();
    if (war.Player)
        war.Player->MoveToSelectArea(campRow, campColumn);
    Raise();
    // The copy stays until the avatar has arrived, as in the step before.
    After(war.GetWarConfig().move_time, [this] {
        Drop(enemy_btn);
        HidePointers();
        HoldAvatar(false);
        // The camp opens its battle as the avatar arrives. One that opens none leaves the map to the player, rather
        // than this panel blocking it with nothing to press.
        After(battleGrace, [this] {
            // When the battle has opened, nothing more happens here: the guide goes on with
            // InitBattleFormationGuide.
            if (BattleManager::Instance().CurBattleMode != BattleMode::PVE)
                Abandon("the first camp opened no battle");
        });
    });
}

// The formation.

void UI_Guide3::InitBattleFormationGuide()
{
    const Ref<UI_BattleFormation_New> formation = Formation();
    if (!formation) {
        GiveUpBattle("the formation panel is not open");
        return;
    }
    // Leaving, reverting or taking over the last formation would break the order of the drawing
    // steps. LeaveBattle gives these controls back.
    formation->quit_btn->SetEnabled(false);
    formation->revert_btn->SetEnabled(false);
    formation->UseLastRow->SetActive(false);
    ShowDrawing("Guide3-4");
}

// Serves both drawing steps, which differ in their text and in the soldier selected. The formation
// panel must be open, which both callers check first, and the soldier must already be selected,
// since the hint's numbers are his.
void UI_Guide3::ShowDrawing(std::string_view key)
{
    const Ref<UI_BattleFormation_New> formation = Formation();
    const Node& strip = formation->ui_drawline->GetNode();
    // The hint lies on the field just above the strip, where it covers neither the strip nor the kinds to choose from.
    const Rect area = strip.LocalRect();
    // A strip whose top edge is at y = 100 gets its hint at y = 210, over the middle of its width.
    const Vec2 above{area.Center().x, area.max.y + hintClearance};
    // The player draws on the real strip under this panel, so the panel must let the pointer
    // through.
    SetBlocking(false);
    formation->GetNode().Find("Mask1")->SetActive(true);
    HidePointers();
    PointAt(strip, slideStart, false);
    circle->SetActive(false);
    drawing = key;
    SayTextAt(strip, DrawingHint(), above, HintStyle::Placed, [this] { RestartTapping(); });
    // A line that places nothing new, or two short ones, would otherwise look as if the game had stuck.
    FormationManager::Instance().onPopulationChanged.Subscribe(this, [this] {
        if (!drawing.empty())
            Reword(DrawingHint());
    });
}

// Fills the hint with the soldiers placed and the number that can stand in all. With a type limit
// of 20, a weight of 2 and 12 remaining, (20 - 12) / 2 = 4 are placed. If the army may hold 50 and
// has 40, the room is min(12, 10) / 2 = 5, and the text gets 4 and 9.
std::string UI_Guide3::DrawingHint() const
{
    const FormationManager& formation = FormationManager::Instance();
    const std::string& id = formation.CurSelectSoldier();
    // At least 1, since it divides below.
    const int weight = std::max(1, FormationManager::WeightOf(id));
    const int remaining = formation.GetRemainPopulation(id);
    const int placed = (formation.TypeLimit(id) - remaining) / weight;
    // The tighter of the type's and the army's limits counts, and an army already over its limit
    // leaves room for 0, not for a negative number.
    const int room = std::max(0, std::min(remaining, FormationManager::ArmyLimit() - formation.CurPopulation)) / weight;
    return Word(drawing, placed, placed + room);
}

// Has to run before the next step takes over, or changes of the population would go on rewording a
// hint that is no longer about drawing.
void UI_Guide3::EndDrawing()
{
    drawing.clear();
    FormationManager::Instance().onPopulationChanged.Remove(this);
}

void UI_Guide3::ConinueBattleFormationGuide1()
{
    const Ref<UI_BattleFormation_New> formation = Formation();
    // Rows 1 and 2 of the frame are used below, so it needs at least three children.
    if (!formation || formation->soldierItem_frame->ChildCount() < 3) {
        GiveUpBattle("the formation has not two types to place");
        return;
    }
    EndDrawing();
    SetBlocking(true);
    formation->GetNode().Find("Mask1")->SetActive(false);
    HidePointers();
    Drop(remainPopulation_go);
    remainPopulation_go = Copy(Part(formation->soldierItem_frame->Child(1), "Num_bg"));
    PointAt(*remainPopulation_go);
    Say("Guide3-5", {200, 250}, HintStyle::Placed, [this] {
        canSkip = true;
        RestartTapping();
    });
    AwaitReading(canSkip, [this] {
        Drop(remainPopulation_go);
        HidePointers();
        // Looked up again, because this runs only after the hint has been read.
        const Ref<UI_BattleFormation_New> formation = Formation();
        if (!formation) {
            GiveUpBattle("the formation panel closed");
            return;
        }
        Drop(soldierItem_go);
        soldierItem_go = Copy(formation->soldierItem_frame->Child(2));
        Node& press = Part(*soldierItem_go, "soldierItem_btn");
        OnPress(press, [this] { OnSoldierItemButtonDown(); });
        PointAt(*soldierItem_go);
        Say("Guide3-6", {-300, 250}, HintStyle::SlowPlaced, [this] { RestartTapping(); });
    });
}

void UI_Guide3::OnSoldierItemButtonDown()
{
    const Ref<UI_BattleFormation_New> formation = Formation();
    if (!formation) {
        GiveUpBattle("the formation panel closed");
        return;
    }
    const Ref<UI_BattleFormation_SoldierItem_New> second =
        formation->soldierItem_frame->Child(2).Get<UI_BattleFormation_SoldierItem_New>();
    // Selected before ShowDrawing, whose hint counts the soldiers of the current selection. A row
    // without its item component falls back to "A2".
    FormationManager::Instance().SetCurSelectSoldier(second ? second->CurId : "A2");
    Drop(soldierItem_go);
    ShowDrawing("Guide3-7");
}

void UI_Guide3::ConinueBattleFormationGuide2()
{
    const Ref<UI_BattleFormation_New> formation = Formation();
    // Once the copy of the begin button exists, a further call changes nothing.
    if (beginBattle_btn || !formation)
        return;
    EndDrawing();
    SetBlocking(false);
    formation->GetNode().Find("Mask1")->SetActive(true);
    HidePointers();
    beginBattle_btn = Copy(formation->beginBattle_btn->GetNode());
    OnPress(*beginBattle_btn, [this] { OnBeginBattleButtonDown(); });
    PointAt(*beginBattle_btn);
    Say("Guide3-8", {0, 450}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide3::OnBeginBattleButtonDown()
{
    beginBattle_btn->Get<Button>()->SetEnabled(false);
    beginBattle_btn->SetActive(false);
    beginBattle_btn->Destroy();
    HidePointers();
    if (const Ref<UI_BattleFormation_New> formation = Formation()) {
        formation->GetNode().Find("Mask1")->SetActive(false);
        formation->OnBeginBattleButtonDown();
    }
}

// The battle.

Ref<Node> UI_Guide3::CopySkill(int slot, Action handler)
{
    // The slot must have a button: callers check that before they come here.
    const Ref<Node> copy = Copy(SkillSlot(slot)->GetNode());
    UI_PressBtn& press = *copy->Get<UI_PressBtn>();
    // The copy reacts whatever state the real button is in, and the guide's handler is the only
    // one left on it.
    press.interactable = true;
    press.SetEnabled(true);
    press.onClick.Clear();
    press.onClick.Add(this, std::move(handler));
    return copy;
}

// The battle screen calls this once the first skill's button has come and reacts.
void UI_Guide3::SkillGuide1()
{
    HidePointers();
    // Both skills are taught, so the second button must exist before the first is shown; a list
    // that reaches slot 1 also has slot 0. The checks come before time is stopped, so that giving
    // up does not follow a freeze.
    if (!SkillSlot(1) || !AnyAlive(SoldierType::A1)) {
        GiveUpBattle("the first skill has nobody to cast it");
        return;
    }
    Time::SetScale(0);
    SetBlocking(true);
    Raise();
    skill1_btn = CopySkill(0, [this] { OnSkill1ButtonDown(); });
    PointAt(*skill1_btn);
    Say("Guide3-9", {-160, 600}, HintStyle::Placed, [this] {
        RestartTapping();
        Counter::ShowGuide(6, "技能引导");
    });
}

void UI_Guide3::OnSkill1ButtonDown()
{
    // Time must run again before the waits below, which count game time and would not end at scale
    // 0.
    Time::SetScale(1);
    Drop(skill1_btn);
    HidePointers();
    SetBlocking(false);
    BattleManager::Instance().ShowSkillHint(SoldierType::A1);
    // The second button appears disabled, so that it cannot be pressed ahead of its step.
    // ShowSecondSkill follows 0.2 seconds later, stops time and enables it.
    After(2, [] {
        if (const Ref<UI_PressBtn> second = SkillSlot(1)) {
            second->SetEnabled(false);
            second->GetNode().SetActive(true);
        }
    });
    After(2.2f, [this] { ShowSecondSkill(); });
}

void UI_Guide3::ShowSecondSkill()
{
    const Ref<UI_PressBtn> second = SkillSlot(1);
    // Two seconds of fighting have passed since the first skill: the battle may be over, or its A2
    // soldiers dead.
    if (!second || !AnyAlive(SoldierType::A2)) {
        GiveUpBattle("no soldier is left to aim the second skill");
        return;
    }
    Time::SetScale(0);
    second->SetEnabled(true);
    SetBlocking(true);
    Raise();
    skill2_btn = CopySkill(1, [this] { OnSkill2ButtonDown(); });
    PointAt(*skill2_btn);
    Say("Guide3-10", {-180, 600}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide3::OnSkill2ButtonDown()
{
    // The battle stands still while the player aims.
    Time::SetScale(0);
    Drop(skill2_btn);
    HidePointers();
    SetBlocking(false);
    const Ref<UI_Battle> screen = BattleScreen();
    // The skill is only tried when the screen is there; any result but Succeed leaves nothing to
    // aim, and the battle goes back to the player.
    if (!screen || BattleManager::Instance().ShowSkillHint(SoldierType::A2) != BattleManager::UseSkillResult::Succeed) {
        GiveUpBattle("the second skill cannot be aimed");
        return;
    }
    screen->useSkillMask->SetActive(false);
    screen->hollowOutMask->SetActive(true);
    const Ref<HollowOutMask> mask = screen->hollowOutMask->Get<HollowOutMask>();
    // Without a mask component or a target, the finger points at the mask's own node.
    const Ref<Node> hole = mask && mask->Target() ? mask->Target() : screen->hollowOutMask;
    PointAt(*hole);
    Say("Guide3-11", {0, -300}, HintStyle::Placed, [this] { RestartTapping(); });
}

// The end of a guide played through: the unlock is counted here, and not when GiveUpBattle ends
// the guide.
void UI_Guide3::CompleteGuide()
{
    Counter::OnSystemUnlock("战争", "");
    CloseGuide();
}

// Used in place of Abandon from the formation on, because controls, masks and the time scale may
// need to be put back first.
void UI_Guide3::GiveUpBattle(std::string_view why)
{
    Log::Warning("the guide {} leaves the battle to the player: {}", Identity(), why);
    LeaveBattle();
}

// May run at any step of the formation or the battle, so each screen is tested on its own and only
// what is there is restored.
void UI_Guide3::LeaveBattle()
{
    if (const Ref<UI_BattleFormation_New> formation = Formation()) {
        formation->GetNode().Find("Mask1")->SetActive(false);
        formation->quit_btn->SetEnabled(true);
        formation->revert_btn->SetEnabled(true);
        formation->UseLastRow->SetActive(BattleManager::Instance().CurBattleMode == BattleMode::PVE);
    }
    // Taken from the manager and not from BattleScreen, which gives null once a side has fallen,
    // when the mask may still be showing.
    if (const Ref<UI_Battle> screen = BattleManager::Instance().battleUI; screen && screen->hollowOutMask)
        screen->hollowOutMask->SetActive(false);
    // Undoes the 0 that a skill step may have left, with the battle's own speed, which need not be
    // 1.
    Time::SetScale(BattleManager::Instance().BattleTimeScale());
    CloseGuide();
}
