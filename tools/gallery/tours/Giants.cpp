/*
 * Pictures the giant screens in three tours: with no giants gained, with a filled collection and
 * slots, and as one sheet of all the cards in giantDict. The first two prepare a save and open the
 * hub through OpenHub, then move from page to page by taps, so each tap relies on what the one
 * before it left open. The third opens no panel and lays its cards out directly under the UI root.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "gallery/Tour.h"
#include "game/cards/CardManager.h"
#include "game/cards/SlotUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/ui/UIMgr.h"

namespace {

void TapAndShow(Tour& tour, std::string_view target, const std::string& screen)
{
    tour.Tap(target);
    tour.Wait(0.5);
    tour.Show(screen);
}

void OpenHub(Tour& tour)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] {
        PlayerData::Get().unlockGiantAddition = true;
        std::ranges::fill(PlayerData::Get().objectLevel, 1);
    });
    tour.Tap("UI_Main/giant_btn");
    tour.Wait(0.5);
}

} // namespace

TOUR(GiantsEmpty)
{
    OpenHub(tour);
    TapAndShow(tour, "giantList_btn", "giants-list-empty");
    TapAndShow(tour, "totalAddition_btn", "giants-bonuses-empty");
    tour.Tap("totalAdditionBack_btn");
    tour.Tap("giantAddition_btn");
    TapAndShow(tour, "CardSlot1", "giants-chooser-empty");
}

TOUR(Giants)
{
    OpenHub(tour);
    // The six giants put into slots below are all among these ids, so an id removed here has to
    // leave that list too.
    for (const char* id : {"1", "2", "4", "29", "6", "22", "34", "39", "40", "21", "33", "18", "13", "26"})
        CardManager::Instance().GainCard(id, false, "抽卡");
    CardData::Get().giantPoint = 320;
    // `at` throws for a missing key, so giant 34 needs its entry in giantStar before this line.
    CardData::Get().giantStar.at("34") = 5;
    for (const auto& [slot, id] : {std::pair{1, "29"}, {3, "4"}, {4, "22"}, {5, "34"}, {7, "21"}, {9, "40"}})
        SlotUtils::Choose(slot, id);

    TapAndShow(tour, "giantList_btn", "giants-list");
    TapAndShow(tour, "ownGiantList_Content/giantItem_go[0]", "giants-detail");
    tour.Tap("upgrade_btn");
    tour.Wait(0.4);
    tour.Show("giants-star-up");
    tour.Tap("giantDetailPage/close_btn");
    TapAndShow(tour, "ownGiantList_Content/giantItem_go[2]", "giants-detail-all-stars");
    tour.Tap("giantDetailPage/close_btn");
    TapAndShow(tour, "totalAddition_btn", "giants-bonuses");
    tour.Tap("totalAdditionBack_btn");
    TapAndShow(tour, "giantGroup_btn", "giants-groups");
    TapAndShow(tour, "giantAddition_btn", "giants-slots");
    TapAndShow(tour, "CardSlot1", "giants-chooser");
}

TOUR(GiantCards)
{
    constexpr int columns = 5;
    // Rounds up to whole rows: 41 giants give 45 / 5 = 9, while 40 or fewer keep the minimum of 8.
    const int rows = std::max(8, int(CardManager::Instance().giantDict.size() + columns - 1) / columns);
    constexpr float cardWidth = 300, cardHeight = 400, gap = 1.12f;
    Node& sheet = Node::Create("Sheet", &UIMgr::Instance().UIRoot());
    sheet.SetSize(UIMgr::Instance().UIRoot().Size());
    sheet.Add<Image>();
    const Vec2 cell = sheet.Size() / Vec2(columns, rows);

    int place = 0;
    for (const auto& [id, giant] : CardManager::Instance().giantDict) {
        Node& card = *Templates::Instantiate("Kit/GiantCard", &sheet);
        card.Get<GiantCard>()->Show(id, giant.initStar);
        // The smaller ratio makes the card fit its cell both ways, and the gap leaves a margin: a
        // cell of 336 by 448 gives 1.12 / 1.12, a scale of 1.
        card.SetScale(Vec3(std::min(cell.x / cardWidth, cell.y / cardHeight) / gap));
        // Offsets are in cells around the middle of the grid. With 8 rows, place 7 lands in column
        // 2 - 2 = 0 and row 3.5 - 1 = 2.5; the row relies on integer division.
        card.SetAnchoredPosition(cell *
                                 Vec2(place % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - place / columns));
        ++place;
    }
    tour.Frames(2);
    // A contact sheet of the cards at a fraction of their size, which no player sees: it is drawn, not checked.
    if (tour.IsDrawing())
        tour.Save("giants-all-cards", tour.Picture());
}
