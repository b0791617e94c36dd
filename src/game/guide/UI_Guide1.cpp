/*
 * Leads the player through a welcome, upgrades of the first item in the industry list until its
 * level reaches `populationLevel`, the unlocking of the second item, and a farewell that ends the
 * guide. Each step starts the next from a press or from the end of a reading. Presses land on
 * copies, but the upgrades are made on the real items, so the copy's figures are refreshed by
 * hand. If the level is already reached when the guide begins, it goes straight to the unlocking.
 */
#include "game/guide/UI_Guide1.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/ObjectItem.h"
#include "game/economy/panels/UI_Object.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_Guide1);

namespace {

int PopulationLevel()
{
    return PlayerData::Get().objectLevel.at(0);
}

Ref<Node> Industries()
{
    const Ref<UI_Object> list = UIMgr::Find<UI_Object>();
    return list ? list->Content : nullptr;
}

ObjectItem& RealItem(int index)
{
    // Needs the list to be open with an item at `index`, which is untested here: Begin lets no
    // step start before items 0 and 1 are there.
    return *Industries()->Child(index).Get<ObjectItem>();
}

} // namespace

void UI_Guide1::OnStart()
{
    StartRoutine(Begin());
}

Routine UI_Guide1::Begin()
{
    // The list is filled as the main screen opens; without it for so long, the guide would block the game for good.
    constexpr double listSeconds = 10;
    const auto listed = [] { return Industries() && Industries()->ChildCount() >= 2; };
    co_await AwaitReady(listed, listSeconds, "the industry list stays empty");
    // AwaitReady returns after a timeout too, and has then already closed the panel and moved on
    // to the next guide, so no step may follow.
    if (!listed())
        co_return;
    if (PopulationLevel() >= populationLevel)
        ShowUnlock();
    else
        Welcome();
}

void UI_Guide1::Welcome()
{
    SayAt(GetNode(), "Guide1-1", {0, -100}, HintStyle::SlowFlyIn, [this] { canSkip1 = true; });
    AwaitReading(canSkip1, [this] {
        if (!objectPopulation_go && PopulationLevel() < populationLevel)
            ShowUpgrade();
    });
}

void UI_Guide1::ShowUpgrade()
{
    HidePointers();
    objectPopulation_go = Copy(RealItem(0).GetNode());
    upgradePopulation_btn = &Part(*objectPopulation_go, "btnUpgrade");
    OnPress(*upgradePopulation_btn, [this] { OnUpgradePress(); });
    PointAt(*upgradePopulation_btn);
    Say("Guide1-2", {250, 150}, HintStyle::Placed, [this] {
        Counter::ShowGuide(1, "升级人口");
        RestartTapping();
    });
}

void UI_Guide1::OnUpgradePress()
{
    // The real item goes first, because the level, the output and the next price shown below are
    // read from the game's data after the upgrade.
    RealItem(0).Upgrade();

    const ObjectItem& copy = *objectPopulation_go->Get<ObjectItem>();
    EffectExtension::ZoomEffect_Twice(upgradePopulation_btn, 1.1f, 0.9f, 0.1f);
    copy.progress->SetValue(copy.progress->GetValue() + 1);
    EffectExtension::ZoomEffect_Once(&copy.LevelText->GetNode(), 2, 0.1f);
    const int level = PopulationLevel();
    const ObjectCap& population = ConfigManager::Instance().ObjectCaps.front();
    copy.LevelText->SetText(Word("x级", level));
    copy.PowerPer->SetText(Word("x/秒", Utils::GetNumberString(GameManager::Instance().powerObjectSec[population.id])));
    copy.PowerNeed->SetText(Utils::GetNumberString(population.getUpgradePower()));
    // Until the level is reached the copy stays up with its handler, and the player presses it
    // again.
    if (level >= populationLevel)
        ShowUnlock();
}

void UI_Guide1::ShowUnlock()
{
    HidePointers();
    // There is no copy to remove when Begin came here directly.
    if (objectPopulation_go)
        objectPopulation_go->Destroy();
    objectAgriculture_go = Copy(RealItem(1).GetNode());
    unlockAgriculture_btn = &Part(*objectAgriculture_go, "btnUpgrade");
    // With `false` the button keeps its tag, and with it the panels' press effect; the upgrade
    // button goes without and is zoomed in OnUpgradePress instead.
    OnPress(
        *unlockAgriculture_btn, [this] { OnUnlockPress(); }, false);
    PointAt(*unlockAgriculture_btn);
    Say("Guide1-3", {-300, 150}, HintStyle::Placed, [this] {
        Counter::ShowGuide(2, "解锁农业");
        RestartTapping();
    });
}

void UI_Guide1::OnUnlockPress()
{
    HidePointers();
    objectAgriculture_go->Destroy();
    // Unlocking is the same call as an upgrade, made on the second item.
    RealItem(1).Upgrade();
    Farewell();
}

void UI_Guide1::Farewell()
{
    // Placed from the panel's root, as the ring is hidden by now and marks no control.
    SayAt(GetNode(), "Guide1-4", {0, -100}, HintStyle::SlowPlaced, [this] { canSkip2 = true; });
    AwaitReading(canSkip2, [this] { EndGuide(); });
}
