/*
 * Pictures the research, revolution, miracle and medicine screens. All but the medicine tour begin
 * with StartUnlocked, which adds the unlocking override before it prepares the save. TapAndShow
 * then does the walking, with a wait that a caller can lengthen for slower screens.
 */
#include "gallery/Tour.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"

namespace {

void StartUnlocked(Tour& tour, const Action& prepare)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare(prepare);
}

void TapAndShow(Tour& tour, std::string_view target, const std::string& screen, double seconds = 0.6)
{
    tour.Tap(target);
    tour.Wait(seconds);
    tour.Show(screen);
}

} // namespace

TOUR(Research)
{
    StartUnlocked(tour, [] { GameManager::Instance().curPower = 30000; });
    TapAndShow(tour, "Bar_Research", "research");
    TapAndShow(tour, "BarRevolution", "revolution-far");
    TapAndShow(tour, "BarIndustry", "history-all");
    TapAndShow(tour, "IndustryPanel/Tab1", "history-industry");

    // Adds the id of every configured research, so the finished view stays complete when the
    // config grows.
    tour.Prepare([] {
        for (const auto& [id, research] : ConfigManager::Instance().Intensifies)
            PlayerData::Get().intensifyDic.push_back(id);
    });
    TapAndShow(tour, "Bar_Research", "research-done");
}

TOUR(Revolution)
{
    StartUnlocked(tour, [] {
        GameManager& game = GameManager::Instance();
        // Exactly the power that the next revolution asks for, so the tour follows any change to
        // that amount.
        game.totalPower = PlayerData::Get().getNextRevolutionPower();
        game.RevolutionBonus = 48.5;
    });
    tour.Tap("Bar_Research");
    TapAndShow(tour, "BarRevolution", "revolution-ready");
    TapAndShow(tour, "BtnPractice", "revolution-choice");
    // The waits add up: the three pictures come about 2.2, 6.7 and 8.2 seconds after this tap, so
    // changing one wait moves the later pictures as well.
    TapAndShow(tour, "revolution_btn", "revolution-reel", 2.2);
    tour.Wait(4.5);
    tour.Show("revolution-light");
    tour.Wait(1.5);
    tour.Show("revolution-success");
    TapAndShow(tour, "Sure", "revolution-cooldown", 5);
}

TOUR(Miracles)
{
    StartUnlocked(tour, [] {
        PlayerData::Get().unlockEquipDic = {3, 18};
        PlayerData::Get().equipmentDic = {1, 2};
    });
    TapAndShow(tour, "Bar_World", "world-miracles");
    TapAndShow(tour, "btnMiracle", "miracles");
    tour.Reveal("UI_Miracle/EquipmentItem[26]");
    tour.Show("miracles-locked");
}

TOUR(Medicine)
{
    tour.Prepare([] { PlayerData::Get().diamond = 365; });
    TapAndShow(tour, "btnMedicine", "medicine");
    TapAndShow(tour, "BtnBuy[3]", "medicine-taken", 1);
}
