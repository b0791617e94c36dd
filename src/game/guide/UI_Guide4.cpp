#include "game/guide/UI_Guide4.h"

#include "engine/ui/Button.h"
#include "game/core/Counter.h"
#include "game/economy/panels/UI_Main.h"
#include "game/economy/panels/UI_Object.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/UI_Military.h"
#include "game/military/panels/UI_Military_PanelUnlock.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_Guide4);

namespace {

constexpr int infantry = 1, secondType = 2;
// The Army tab builds its panels in this time after a press.
constexpr float buildSeconds = 0.2f;
// How far below the ring's middle the finger's tip lies, and how far below a line it points up from.
constexpr float fingerReach = 100, fingerGap = 12;
// The industry list is filled as the main screen opens; so many seconds without it, something is wrong.
constexpr double listSeconds = 10;

int InfantryLevel()
{
    return MilitaryManager::Instance().GetSoldierLevelByType(infantry);
}

// Whether a tap on the train button can raise the infantry now.
bool CanTrain(const UI_Military_PanelUnlock& panel)
{
    const MilitaryManager& army = MilitaryManager::Instance();
    return !army.IsMaxLevel(infantry) && panel.BudgetEnough() && army.ReachUpgradeCondition(infantry);
}

// The child of `parent` at `index`, or none.
Ref<Node> ChildAt(const Ref<Node>& parent, int index)
{
    return parent && index >= 0 && index < parent->ChildCount() ? Ref<Node>(&parent->Child(index)) : nullptr;
}

// The Army tab's content: two hidden patterns, then each epoch's banner with the chosen type's panel after its own.
int TypePanelIndex(int type)
{
    return MilitaryManager::GetTypeEpoch(type) + 2;
}

} // namespace

void UI_Guide4::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(7, "军事引导");
}

void UI_Guide4::OnStart()
{
    StartRoutine(Begin());
}

Ref<UI_Military> UI_Guide4::Army()
{
    return UIMgr::Find<UI_Military>();
}

Ref<UI_Military_PanelUnlock> UI_Guide4::TypePanel()
{
    const Ref<UI_Military> army = Army();
    if (!army || !army->IsActive())
        return nullptr;
    const Ref<Node> panel = ChildAt(army->content, TypePanelIndex(army->CurSelectSoldierType));
    return panel ? panel->Get<UI_Military_PanelUnlock>() : nullptr;
}

Routine UI_Guide4::Begin()
{
    const auto listed = [] {
        const Ref<UI_Object> list = UIMgr::Find<UI_Object>();
        return list && list->Content && list->Content->ChildCount() > 0;
    };
    co_await AwaitReady(listed, listSeconds, "the industry list stays empty");
    if (!listed())
        co_return;
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main || !main->Bar_Military || !main->Bar_Military->GetNode().IsActiveInHierarchy()) {
        Abandon("the main screen has no army button");
        co_return;
    }
    military_btn = Copy(main->Bar_Military->GetNode());
    military_btn->SetSize({100, 100});
    OnPress(*military_btn, [this] { OnMilitaryButtonDown(); });
    PointAt(*military_btn);
    Say("Guide4-1", {-200, 450}, HintStyle::FlyIn);
}

void UI_Guide4::OnMilitaryButtonDown()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is gone");
    PassOn(
        military_btn, [&main] { main->OnMilitaryButtonDown(); }, buildSeconds, [this] { ShowUpgrade(); }, true);
}

void UI_Guide4::ShowUpgrade()
{
    const Ref<UI_Military_PanelUnlock> panel = TypePanel();
    if (!panel)
        return Abandon("the Army tab shows no soldiers to train");
    upgrade_btn = Copy(panel->upgrade_btn->GetNode());
    OnPress(*upgrade_btn, [this] { OnUpgradeButtonDown(true); });
    PointAt(*upgrade_btn);
    // Below the soldier, over the later epochs, so that its figures and its price stay in view as they change.
    Say("Guide4-2", {170, -150}, HintStyle::Placed, [this] { RestartTapping(); }, {&panel->GetNode()});
    if (InfantryLevel() > trainedLevel)
        OnUpgradeButtonDown(false);
}

void UI_Guide4::OnUpgradeButtonDown(bool _canUpgrade)
{
    const Ref<UI_Military_PanelUnlock> panel = TypePanel();
    if (!panel)
        return Abandon("the Army tab is gone");
    if (_canUpgrade && panel->BudgetEnough()) {
        panel->OnUpgradeButtonDown();
        if (upgrade_btn)
            EffectExtension::ZoomEffect_Twice(upgrade_btn, 1.1f, 0.9f, 0.1f);
    }
    // Short of iron the step passes, as it does once the infantry is trained: it would wait for ever otherwise.
    if (InfantryLevel() <= trainedLevel && CanTrain(*panel))
        return;
    Drop(upgrade_btn);
    HidePointers(true);
    After(buildSeconds, [this] { ShowAttackLine(); });
}

void UI_Guide4::ShowAttackLine()
{
    const Ref<UI_Military_PanelUnlock> panel = TypePanel();
    const Ref<Node> soldier = panel ? ChildAt(panel->GetNode().FindBelow("soldierItemFrame"), 1) : nullptr;
    const Ref<Node> attack = soldier ? soldier->FindBelow("curAttack_txt") : nullptr;
    if (!attack || !attack->Parent())
        return ShowSoldierTypeButton();
    const Ref<Node> line = attack->Parent();
    ShowHole(line);
    // The framed hole marks the line, and the finger points up at it: a ring over so small a box would hide the
    // figures that the hint speaks of.
    PointAt(*line, {0, fingerReach - line->Size().y / 2 - fingerGap});
    circle->SetActive(false);
    // Below the soldier, clear of its name and of the line.
    Say("Guide4-3", {150, -400}, HintStyle::SlowPlaced,
        [this] {
            canSkip1 = true;
            RestartTapping();
        },
        {&panel->GetNode()});
    AwaitReading(
        canSkip1, [this] { ShowTypeButton(); }, [this] { ShowSoldierTypeButton(); });
}

void UI_Guide4::ShowSoldierTypeButton()
{
    HidePointers(true);
    HideHole();
    Raise();
    After(buildSeconds, [this] { ShowTypeButton(); });
}

void UI_Guide4::ShowTypeButton()
{
    HidePointers(true);
    HideHole();
    Raise();
    const Ref<UI_Military> army = Army();
    if (!army || army->selectType_btn.size() < secondType || !army->IsActive())
        return Abandon("the Army tab has no second type");
    const Button& real = *army->selectType_btn[secondType - 1];
    soldierType_btn = Copy(real.GetNode());
    soldierType_btn->SetSize(real.GetNode().Size());
    OnPress(*soldierType_btn, [this] { OnSoldierTypeButtonDown(); });
    PointAt(*soldierType_btn);
    Say("Guide4-4", {150, -250}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide4::OnSoldierTypeButtonDown()
{
    PassOn(
        soldierType_btn,
        [] {
            if (const Ref<UI_Military> army = Army())
                army->OnSelectTypeButtonDown(secondType);
        },
        buildSeconds, [this] { ShowPrice(); }, true);
}

void UI_Guide4::ShowPrice()
{
    const Ref<UI_Military_PanelUnlock> panel = TypePanel();
    const Ref<Node> price = panel ? panel->GetNode().FindBelow("budget_txt") : nullptr;
    const Ref<Node> icon = price ? price->Find("Icon_img") : nullptr;
    if (!icon)
        return ShowNextEpochSoldier();
    carrotImg = Copy(*icon);
    PointAt(*carrotImg);
    Say("Guide4-5", {200, -200}, HintStyle::SlowPlaced, [this] {
        canSkip2 = true;
        RestartTapping();
    });
    AwaitReading(canSkip2, [this] { ShowNextEpochSoldier(); });
}

void UI_Guide4::ShowNextEpochSoldier()
{
    Drop(carrotImg);
    HidePointers(true);
    Raise();
    Counter::OnSystemUnlock("军事", "");
    const Ref<UI_Military> army = Army();
    const Ref<Node> next =
        army && army->IsActive() ? ChildAt(army->content, TypePanelIndex(army->CurSelectSoldierType) + 1) : nullptr;
    if (!next)
        return EndGuide();
    lockGo = Copy(*next);
    PointAt(*lockGo);
    Say("Guide4-6", {150, 500}, HintStyle::SlowPlaced, [this] {
        canSkip3 = true;
        RestartTapping();
    });
    AwaitReading(canSkip3, [this] { EndGuide(); });
}
