/*
 * Checks cards that are gained in two steps. GainCardFaceDown settles ownership, points and groups
 * at once, while TurnCard brings what the player sees: the new marks, the report and the ad-free
 * switch of giant 12. The last test ends the game between the two steps.
 */
#include "CardTest.h"
#include "game/core/Counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cards of a deal, owned as they are dealt and shown as they are turned. The player starts with no giant.
class FaceDownCards : public CardTest {
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        Listen();
    }
    // Collects the giant names that are reported. A test that launches the game again must call
    // this before FinishLoading, or it would miss the reports made while loading.
    void Listen()
    {
        Counter::OnComposed().Add(&listener, [this](std::string_view name, const Counter::Payload& fields) {
            if (name == "brisko_game_giantget")
                reported.push_back(fields.at("giant_name").Text());
        });
    }
    static std::string NameOf(const std::string& id) { return CardUtils::GetGiant(id).GetGiantName(); }
    static bool Lit() { return CardData::Get().unlockNewGiant; }

    Object listener;
    std::vector<std::string> reported;
};

TEST_F(FaceDownCards, TheFirstCardOfAGiantToBeTurnedIsTheNewOne)
{
    const int points = CardUtils::GetTransGiantPoint("12");
    EXPECT_TRUE(Cards().GainCardFaceDown("12"));
    // The result tells whether the giant was new when dealt, and this duplicate pays its points
    // before either card is turned.
    EXPECT_FALSE(Cards().GainCardFaceDown("12"));
    // Owned and paid for, and nothing shows yet.
    EXPECT_TRUE(CardUtils::OwnGiant("12"));
    EXPECT_EQ(CardData::Get().giantPoint, points);
    EXPECT_FALSE(Lit());
    EXPECT_FALSE(PlayerData::Get().isAdFree);
    EXPECT_THAT(reported, IsEmpty());

    // The second card dealt is turned first.
    EXPECT_TRUE(Cards().TurnCard("12"));
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(PlayerData::Get().isAdFree);
    EXPECT_THAT(reported, ElementsAre(NameOf("12")));
    // The other card of the pair finds the giant already shown, so it reports nothing and pays
    // nothing more.
    EXPECT_FALSE(Cards().TurnCard("12"));
    EXPECT_THAT(reported, ElementsAre(NameOf("12")));
    EXPECT_EQ(CardData::Get().giantPoint, points);
}

TEST_F(FaceDownCards, AGroupShowsNewWithTheLastOfItsMembersToBeTurned)
{
    const std::vector<std::string>& members = Cards().groupDict.at("2").giantGroupId;
    // The ids turned below rely on exactly these members.
    ASSERT_THAT(members, ElementsAre("6", "7", "17"));
    for (const std::string& id : members)
        Cards().GainCardFaceDown(id);
    EXPECT_THAT(CardData::Get().group, ElementsAre("2"));

    // Member 7 is neither first nor last in the list, so the mark must follow the order of turning
    // and not that of the table.
    for (const char* id : {"17", "6"}) {
        Cards().TurnCard(id);
        EXPECT_FALSE(CardData::Get().unlockNewGroup) << "after " << id;
    }
    Cards().TurnCard("7");
    EXPECT_TRUE(CardData::Get().unlockNewGroup);
}

TEST_F(FaceDownCards, AKillBeforeTheCardsAreTurnedKeepsThemAndShowsThemOnTheNextStart)
{
    // The second 12 is a duplicate, so its points must outlast the restart too.
    for (const char* id : {"12", "6", "12"})
        Cards().GainCardFaceDown(id);
    Launch();
    Listen();
    FinishLoading();
    EXPECT_THAT(CardData::Get().giant, ElementsAre("12", "6"));
    EXPECT_EQ(CardData::Get().giantPoint, CardUtils::GetTransGiantPoint("12"));
    EXPECT_THAT(CardData::Get().unturnedGiant, IsEmpty());
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(PlayerData::Get().isAdFree);
    // Loading turns the waiting cards in the order dealt, and giant 12 is reported once for its
    // two cards.
    EXPECT_THAT(reported, ElementsAre(NameOf("12"), NameOf("6")));
}

} // namespace
