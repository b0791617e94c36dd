#include "driver/GuideScenario.h"
#include "driver/Player.h"
#include "game/data/Records.h"

namespace {

// A new player from an empty data folder and the shipped content: the comic, then whatever the guide points at, and
// between guides only what the industry list offers.
class FirstHours : public TutorialScenario {
protected:
    FirstHours() { std::erase(options.overrides, "useComics=false"); }

    // Without a guide: plays the battle out and leaves it, reads a plot, or buys the newest row that it can afford.
    static void PlayFreely(Driver& game, Player& player)
    {
        if (player.PlayOutBattle() || player.AnswerPopups())
            return;
        player.BuyIndustry();
        game.Wait(5);
    }
};

TEST_F(FirstHours, ANewPlayerGetsThroughTheComicAndTheFirstFourGuides)
{
    Driver& game = Start();
    Player player(game);
    player.PassComic();
    std::vector<std::string> opened;
    for (int turn = 0; turn < 3000 && Due() != GuideType::Guide5; ++turn) {
        if (OpenGuide()) {
            if (opened.empty() || opened.back() != Guide())
                opened.push_back(Guide());
            player.FollowGuide();
        } else {
            PlayFreely(game, player);
        }
    }
    EXPECT_THAT(opened, testing::ElementsAre("UI_Guide1", "UI_Guide2", "UI_Guide3", "UI_Guide4"));
    EXPECT_EQ(Due(), GuideType::Guide5);
    EXPECT_GE(WarData::Get().curWarLevel, 1);
    EXPECT_TRUE(GuideManager::HasReached(GuideCondition::FirstFinishBattle));
}

} // namespace
