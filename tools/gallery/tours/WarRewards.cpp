#include "gallery/Tour.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/WarData.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_MinePopups.h"
#include "support/TempFolder.h"

namespace {

// A small level 3 whose villages, mines and miracle lie in a chain from the avatar's area, 1-2.
constexpr std::string_view map = "id,row,column,picture,object,value,level,scene,pictures\n"
                                 "notes\n"
                                 "1,1,1,grass1,,,,,1\n"
                                 "2,1,2,grass2,,,,,\n"
                                 "3,1,3,grass1,foodTime,1800,,,\n"
                                 "4,1,4,grass3,,,,,\n"
                                 "5,2,1,grass1,iron,120,,,\n"
                                 "6,2,2,grass4,diamond,40,,,\n"
                                 "7,2,3,grass2,foodDouble,,,,\n"
                                 "8,3,1,grass1,,,,,\n"
                                 "9,3,2,grass3,miracle_3,,,,\n"
                                 "10,3,3,grass1,,,,,\n"
                                 "11,3,4,grass2,,,,,\n"
                                 "12,4,1,hill1,,,,,\n"
                                 "13,4,2,hill2,,,,,\n"
                                 "14,4,3,hill1,,,,,\n"
                                 "15,5,1,hill3,,,,,\n"
                                 "16,5,2,hill1,,,,,\n"
                                 "17,5,3,hill2,,,,,\n"
                                 "18,5,4,hill1,,,,,\n";

void WalkTo(Tour& tour, const std::string& area)
{
    const std::string target = "map_content/" + area + "/ClickArea";
    tour.Reveal(target);
    tour.Tap(target);
    tour.WaitUntil([&] { return WarData::Get().curArea == area; });
    tour.Wait(0.8);
}

// Shows the popup that the walk opened, then takes what it offers and waits for the icons to land.
void ShowAndTake(Tour& tour, const std::string& popup, const std::string& button, const std::string& screen)
{
    tour.Show(screen);
    tour.Tap(popup + "/" + button);
    tour.Wait(2.5);
}

} // namespace

TOUR(WarRewards)
{
    static const TempFolder content;
    content.Write("tables/Config/War/war3.txt", map);
    tour.options.content = content.Path();
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] { WarData::Get().curWarLevel = 3; });
    tour.Tap("Bar_War");
    tour.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
    // A giant's bonus on diamond mines, for the line that shows it.
    CardManager::Instance().addition[CardUtils::GetEffectId(EffectType::MineYield)] = {
        AdditionData{.fixedCoe = {1}, .coe1 = 0.5}};
    tour.Wait(1);
    tour.Show("war-rewards-map");

    WalkTo(tour, "1-3");
    ShowAndTake(tour, "FoodTimePopups", "claim_btn", "war-village-income");
    WalkTo(tour, "2-3");
    ShowAndTake(tour, "FoodDoublePopups", "confirm_btn", "war-village-double");
    WalkTo(tour, "2-2");
    ShowAndTake(tour, "DiamondMinePopups", "claim_btn", "war-diamond-mine");
    WalkTo(tour, "2-1");
    ShowAndTake(tour, "IronMinePopups", "claim_btn", "war-iron-mine");
    WalkTo(tour, "3-2");
    // As it reads on the first level, whose World tab, where miracles are activated, is still closed.
    WarManager& war = WarManager::Instance();
    WarData::Get().curWarLevel = 1;
    war.miraclePopups->Get<UI_MiraclePopups>()->Init(3, 2, 3);
    tour.Show("war-miracle-world-closed");
    WarData::Get().curWarLevel = 3;
    war.miraclePopups->Get<UI_MiraclePopups>()->Init(3, 2, 3);
    ShowAndTake(tour, "MiraclePopups", "confirm_btn", "war-miracle");
    tour.Show("war-level-passed");
}
