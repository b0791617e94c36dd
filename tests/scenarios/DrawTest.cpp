/*
 * Plays card draws through the card page and checks that a deal is paid for, counted and granted
 * once, however the player goes on. Most checks take `Holdings` before a draw, read the dealt ids
 * off the page and compare the later `Holdings` with `before.With(...)`. The cards belong to the
 * player as soon as they are dealt, while the signs of a new giant wait until a card is turned or
 * the player goes away. `Dealt` needs the page to be active, so the expected result has to be
 * worked out before the page is left or the game restarted.
 */
#include "driver/Scenario.h"
#include "engine/ui/Canvas.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/GiantDraw.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_DrawCard.h"
#include "game/core/Counter.h"
#include "game/core/SoundMgr.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"

#include <set>

namespace {

// What the player has from cards.
struct Holdings {
    // Ids of the giants owned; a further copy of one does not show here but in `points`.
    std::set<std::string> giants;
    int points = 0;

    // Copies the collection, so a snapshot taken before a draw stays as it was while the game goes
    // on.
    static Holdings Now()
    {
        return {{CardData::Get().giant.begin(), CardData::Get().giant.end()}, CardData::Get().giantPoint};
    }
    // Works out what a deal should give without touching the game. A failed insert means that the
    // giant was owned before or came earlier in the same deal, so it turns into points. Five
    // copies of a missing giant add one id and four times its `GetTransGiantPoint`.
    Holdings With(const GiantDraw::Ids& cards) const
    {
        Holdings after = *this;
        for (const std::string& id : cards)
            if (!after.giants.insert(id).second)
                after.points += CardUtils::GetTransGiantPoint(id);
        return after;
    }
    // Compares points as well as ids, so a duplicate paid twice is noticed even though the set of
    // giants is the same.
    bool operator==(const Holdings&) const = default;
};

class Draws : public Scenario {
protected:
    // The player has every second giant, so that a deal brings both new ones and duplicates.
    Driver& OpenPage()
    {
        options.overrides.push_back("unlockAll=true");
        Driver& game = Start([] {
            PlayerData::Get().diamond = 100000;
            // The odd ids from 1 to 39 are owned, which leaves 12, 14 and 22, dealt by later
            // tests, new to the player.
            for (int id = 1; id < 40; id += 2)
                CardData::Get().GainGiant(std::to_string(id), CardUtils::GetGiant(std::to_string(id)).initStar);
        });
        game.Tap("UI_Main/giant_btn");
        return game;
    }

    static const CardConfig& Settings() { return ConfigManager::Instance().cardConfig; }
    // Reads the ids from the cards on the page, whether turned or not. Call it while the page is
    // active, and before a redraw if the first deal is still wanted.
    static GiantDraw::Ids Dealt()
    {
        GiantDraw::Ids ids;
        for (const Ref<UI_DrawCard>& card : RequireActive("cardPage").Get<UI_Card>()->tempDrawCardList)
            ids.push_back(card->CurGiantId);
        return ids;
    }

    // Fetches the card anew at each call, since a redraw changes the deal; an index beyond the
    // deal throws.
    static UI_DrawCard& Card(int index)
    {
        return *RequireActive("cardPage").Get<UI_Card>()->tempDrawCardList.at(index);
    }
    // Every draw deals this giant alone.
    static void DealOnly(const std::string& giantId)
    {
        // Every giant's weight is written, so a second call replaces the earlier choice instead of
        // adding to it. `InitConfig` has to follow for the draw to go by the new weights.
        for (auto& [id, giant] : CardManager::Instance().giantDict)
            giant.weight = id == giantId ? 1000000 : 0;
        CardManager::Instance().InitConfig();
    }
    // What shows that a new giant came: the collection's red point and the free advert of the giant that gives one.
    static bool ShowsNewGiant()
    {
        // One sign is enough for true, so a test that expects false must first clear the flags
        // that earlier steps may have set.
        return Shows("giantList_btn/RedPoint_img") || CardData::Get().unlockNewGiant || PlayerData::Get().isAdFree;
    }

    // The wait lets what the tap began run on: 3.2 seconds for a deal to arrive, 1.3 for a card to
    // turn, and much less where a test wants to stop in the middle.
    void Press(std::string_view target, double wait = 0.5)
    {
        driver->Tap(target);
        driver->Wait(wait);
    }
    void WatchFor(std::string_view target)
    {
        // One of the giants spares the player the next advert.
        PlayerData::Get().isAdFree = false;
        driver->Tap(target);
        driver->WatchAdvert();
        driver->Wait(3.2);
    }
    // Turns whichever card still shows its back until none does, and closes the detail panel that
    // a new giant opens before going on. With all cards turned it does nothing.
    void TurnAll()
    {
        while (Shows("AllCard/cardBack")) {
            Press("AllCard/cardBack", 1.3);
            if (Shows("UI_CardDetail"))
                Press("UI_CardDetail/close_btn");
        }
    }
    // "leaves" the hub, "quits" or "is killed", and comes back.
    void StopPlaying(std::string_view stop)
    {
        if (stop == "leaves") {
            Press("Bar_Develop", 2);
            return;
        }
        // A quit is the restart alone; being killed puts `Kill` before it.
        if (stop == "is killed")
            driver->Kill();
        driver->Restart();
    }
    void Keep()
    {
        // The first press may only bring up a question; once that is confirmed, the button has to
        // be pressed again to end the deal.
        Press("finish_btn");
        if (Shows("Confirm_btn")) {
            Press("Confirm_btn");
            Press("finish_btn");
        }
        driver->WaitFor("multDraw_btn", 5);
    }
};

TEST_F(Draws, PityBringsAnSSSROnTheStatedDrawAndStartsAnew)
{
    Driver& game = OpenPage();
    // No luck: only the count can bring one.
    for (auto& entry : CardManager::Instance().giantDict)
        entry.second.weight = entry.second.maxStar == 3;
    CardManager::Instance().InitConfig();
    // Two draws short of the mark. If the mark were 10, the count would start at 8 and the sign
    // would read 2, then 1; the draw made at 1 must bring the SSSR and set the count back to 0.
    CardData::Get().multDrawCounter = Settings().multDrawCount - 2;

    for (const int left : {2, 1}) {
        game.Frames(1);
        EXPECT_EQ(TextOf("multDrawSign_txt"), fmt::format("Draws to a sure SSSR: {}", left));
        Press("multDraw_btn", 3.2);
        // `IsDrawSSSR` gives the position of such a card, or a negative number if there is none.
        // The first round must have none, which shows that the second is due to the count.
        EXPECT_EQ(CardUtils::IsDrawSSSR(Dealt()) >= 0, left == 1);
        EXPECT_TRUE(CardUtils::IsDrawSR(Dealt()));
        TurnAll();
        Keep();
    }
    EXPECT_EQ(CardData::Get().multDrawCounter, 0);
    EXPECT_EQ(PlayerData::Get().diamond, 100000 - 2 * Settings().multDrawNeedDiamond);
    EXPECT_FALSE(SoundMgr::Instance().isBgmMute());

    // A count that has run past its mark still holds, and leaving starts it anew.
    CardData::Get().singleDrawCounter = Settings().singleDrawCount + 3;
    WatchFor("singleDraw_btn");
    // Position 0, the only card of a single draw, and not a count of none.
    EXPECT_EQ(CardUtils::IsDrawSSSR(Dealt()), 0);
    Press("Bar_Develop");
    EXPECT_EQ(CardData::Get().singleDrawCounter, 0);
}

TEST_F(Draws, ARedrawTakesBackTheDealAndEitherMayBeKept)
{
    OpenPage();
    const Holdings before = Holdings::Now();
    Press("multDraw_btn", 3.2);
    const GiantDraw::Ids first = Dealt();
    TurnAll();
    EXPECT_EQ(Holdings::Now(), before.With(first));
    // While the deal is neither kept nor redrawn, this button must not lead away from the page.
    Press("giantList_btn");
    EXPECT_TRUE(Shows("cardPage"));

    // The new deal is owned as it is dealt, in place of the first.
    WatchFor("reDraw_btn");
    const GiantDraw::Ids second = Dealt();
    EXPECT_EQ(Holdings::Now(), before.With(second));
    TurnAll();
    EXPECT_EQ(Holdings::Now(), before.With(second));
    EXPECT_FALSE(Shows("result3_btn"));

    // Choosing the first result has to swap the holdings back: what the second deal gave goes, and
    // what the first gave returns.
    Press("result1_btn");
    Keep();
    EXPECT_EQ(Holdings::Now(), before.With(first));
    EXPECT_EQ(PlayerData::Get().diamond, 100000 - Settings().multDrawNeedDiamond);
    // The redraw does not count as another draw, so the count is 1, or 0 if the kept deal held an
    // SSSR.
    EXPECT_EQ(CardData::Get().multDrawCounter, CardUtils::IsDrawSSSR(first) < 0 ? 1 : 0);
}

TEST_F(Draws, ASingleDrawCoolsDownAndItsFirstRedrawIsFree)
{
    OpenPage();
    WatchFor("singleDraw_btn");
    TurnAll();
    // Pressed without an advert, unlike the redraws through `WatchFor`; the next one must show the
    // advert's sign.
    Press("reDraw_btn", 1);
    EXPECT_TRUE(Shows("AllCard/cardBack"));
    TurnAll();
    EXPECT_TRUE(Shows("reDraw_btn/Ad_img"));
    Keep();
    // The player's tally of draws, where a redraw adds nothing. The setting of the same name is
    // the mark for the sure SSSR.
    EXPECT_EQ(CardData::Get().singleDrawCount, 1);
    EXPECT_FALSE(IsPressable("singleDraw_btn"));
    driver->Wait(Settings().singleDrawCD);
    EXPECT_TRUE(IsPressable("singleDraw_btn"));
}

TEST_F(Draws, LeavingQuittingOrBeingKilledAtAnyMomentGrantsEachCardOnce)
{
    Driver& game = OpenPage();
    const std::pair<const char*, Action> moments[] = {{"face down", [] {}},
                                                      {"in mid-turn", [&] { Press("AllCard/cardBack", 0.2); }},
                                                      {"turned", [&] { TurnAll(); }},
                                                      {"closing", [&] {
                                                           TurnAll();
                                                           CardData::Get().showFinishDrawConfirmPage = false;
                                                           Press("finish_btn", 0.1);
                                                       }}};
    for (const std::string_view stop : {"leaves", "quits", "is killed"}) {
        for (const auto& [name, reach] : moments) {
            SCOPED_TRACE(fmt::format("{}, the player {}", name, stop));
            // Changes the seed before the next restart, so that the rounds need not repeat the
            // same deals.
            game.options.seed += 1;
            const Holdings before = Holdings::Now();
            Press("multDraw_btn", 3.2);
            const Holdings expected = before.With(Dealt());
            reach();
            StopPlaying(stop);
            EXPECT_EQ(Holdings::Now(), expected);

            // The bonuses are those of the whole collection already.
            const auto count = [] {
                size_t entries = 0;
                for (const auto& entry : CardManager::Instance().addition)
                    entries += entry.second.size();
                return entries;
            };
            const size_t inEffect = count();
            // Calculating the bonuses again must leave the number of entries unchanged; a giant
            // whose bonus was not yet in effect would alter it. Only the number is compared, not
            // the values.
            CardManager::Instance().CalcAllAddition();
            EXPECT_EQ(count(), inEffect);
            // Each way of stopping ends outside the card page, so it is opened again for the next
            // round.
            Press("giant_btn");
        }
    }
}

TEST_F(Draws, ACardShowsWhatItHoldsWhenItIsTurnedAndTheFirstTurnedIsTheNewGiant)
{
    Driver& game = OpenPage();
    std::vector<std::string> reported;
    const Object listener;
    Counter::OnComposed().Add(&listener, [&](std::string_view name, const Counter::Payload& fields) {
        if (name == "brisko_game_giantget")
            reported.push_back(fields.at("giant_name").Text());
    });
    // The giant that spares the next advert, which the player lacks.
    DealOnly(std::string(CardManager::adFreeGiantId));
    PlayerData::Get().isAdFree = false;
    const Holdings before = Holdings::Now();
    Press("multDraw_btn", 3.2);
    // Five copies of one missing giant: whichever is turned first must count as the new one, and
    // the other four as duplicates.
    ASSERT_EQ(Dealt(), GiantDraw::Ids(5, "12"));
    EXPECT_EQ(Holdings::Now(), before.With(Dealt()));
    EXPECT_FALSE(ShowsNewGiant());
    EXPECT_THAT(reported, testing::IsEmpty());

    const auto turn = [&](int index) {
        // Taps by position, because the test must choose the card. The tap's y runs the opposite
        // way to that of `WorldToScreen`, hence the flip.
        game.Tap(FlipY(Canvas::WorldToScreen(Card(index).GetNode().Position())));
        game.Wait(1.3);
    };
    // The last card dealt is turned first, to show that the order of turning decides and not the
    // order of dealing.
    turn(4);
    EXPECT_TRUE(Card(4).isNewCard);
    EXPECT_TRUE(Shows("UI_CardDetail"));
    EXPECT_TRUE(Shows("giantList_btn/RedPoint_img"));
    EXPECT_TRUE(PlayerData::Get().isAdFree);
    EXPECT_EQ(reported.size(), 1);
    Press("UI_CardDetail/close_btn");

    turn(0);
    EXPECT_FALSE(Card(0).isNewCard);
    EXPECT_TRUE(Card(0).front->mask_go->IsActive());
    EXPECT_FALSE(Shows("UI_CardDetail"));
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(Holdings::Now(), before.With(Dealt()));
}

TEST_F(Draws, CardsLeftFaceDownAreKeptAndShownWhenThePlayerLeavesQuitsOrIsKilled)
{
    OpenPage();
    for (const std::string_view stop : {"leaves", "quits", "is killed"}) {
        SCOPED_TRACE(fmt::format("the player {}", stop));
        // Each round needs a giant that the player still lacks, since the one of the round before
        // is owned by then. Only "12" also sets `isAdFree`.
        const std::string giant = stop == "leaves" ? "12" : stop == "quits" ? "14" : "22";
        DealOnly(giant);
        CardData::Get().unlockNewGiant = PlayerData::Get().isAdFree = false;
        Press("multDraw_btn", 3.2);
        // Taken after the deal, so it includes the cards already; going away face down must add
        // nothing more.
        const Holdings expected = Holdings::Now();
        ASSERT_FALSE(ShowsNewGiant());
        StopPlaying(stop);
        EXPECT_EQ(Holdings::Now(), expected);
        EXPECT_TRUE(CardData::Get().unlockNewGiant);
        EXPECT_EQ(PlayerData::Get().isAdFree, giant == CardManager::adFreeGiantId);
        EXPECT_THAT(CardData::Get().unturnedGiant, testing::IsEmpty());
        Press("giant_btn");
    }
}

TEST_F(Draws, QuittingWhileARedrawFliesInGrantsThatDealAlone)
{
    Driver& game = OpenPage();
    const Holdings before = Holdings::Now();
    Press("multDraw_btn", 3.2);
    TurnAll();
    PlayerData::Get().isAdFree = false;
    // `WatchFor` would wait until the cards have arrived, so the steps are taken singly here, and
    // the assertion below makes sure that the deal is still under way.
    game.Tap("reDraw_btn");
    game.WatchAdvert();
    ASSERT_TRUE(RequireActive("cardPage").Get<UI_Card>()->IsInTurnover());
    const Holdings expected = before.With(Dealt());
    game.Restart();
    EXPECT_EQ(Holdings::Now(), expected);
}

TEST_F(Draws, TheAdvertsPointsArePaidOnceThoughTheGameQuitsInMidFlight)
{
    Driver& game = OpenPage();
    game.Tap("addGiantPoint_btn");
    game.WatchAdvert();
    ASSERT_EQ(CardData::Get().giantPoint, 0);
    game.Restart();
    // Leaves time for a second payment to show, if there were one, before the points are read.
    game.Wait(3);
    EXPECT_EQ(CardData::Get().giantPoint, 20);
    EXPECT_EQ(CardData::Get().addGiantPointCount, 1);
}

TEST_F(Draws, TheGuidesDealHoldsItsGiantAndCountsForNothing)
{
    Start();
    // The deal is random, so many are made to show that the excluded giants stay out.
    for (int deal = 0; deal < 200; ++deal) {
        const GiantDraw::Ids ids = GiantDraw::PickForGuide();
        ASSERT_THAT(ids, testing::Contains("29"));
        ASSERT_THAT(ids, testing::Each(testing::Not(testing::AnyOf("3", "11", "14"))));
    }
    EXPECT_EQ(CardData::Get().multDrawCounter, 0);
}

} // namespace
