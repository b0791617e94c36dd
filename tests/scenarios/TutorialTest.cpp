#include "driver/Battles.h"
#include "driver/GuideScenario.h"
#include "game/battle/BattleManager.h"
#include "game/data/Records.h"

namespace {

// A new player from an empty data folder and the shipped content: the comic, then whatever the guide points at, and
// between guides only what the industry list offers.
class FirstHours : public TutorialScenario {
protected:
    FirstHours() { std::erase(options.overrides, "useComics=false"); }

    static bool DrawingAsked()
    {
        const Ref<Node> formation = Node::FindActive("UI_BattleFormation_New");
        const Ref<Node> strip = formation ? formation->FindBelow("Mask1") : nullptr;
        return GuideAsksToSlide() && strip && strip->IsActive();
    }
    static bool Asks() { return GuideAsks() || GuideOpensHole() || DrawingAsked(); }

    // Does what the open guide asks next, once it asks.
    void FollowOnce(Driver& game)
    {
        game.Wait(0.6);
        game.WaitUntil([] { return Asks() || !OpenGuide(); }, 40);
        if (!OpenGuide())
            return;
        if (DrawingAsked()) {
            for (int line = 0; line < 30 && DrawingAsked(); ++line) {
                SlideWithTheFinger(game, float(line % 3 - 1) * 50);
                game.Wait(0.3);
            }
            return;
        }
        FollowGuideOrHole(game);
    }

    // Without a guide: plays the battle out and leaves it, reads a plot, or buys the lowest row that it can afford.
    void PlayFreely(Driver& game)
    {
        const BattleManager& battle = BattleManager::Instance();
        if (battle.InBattle) {
            game.WaitUntil([&] { return battle.pcTotalSoldiers.empty() || battle.aiTotalSoldiers.empty(); }, 120);
            LeaveBattle(game);
            return;
        }
        if (Shows("next_go")) {
            game.Tap("UI_Plot");
            return;
        }
        if (!Shows("ObjectItem") && IsPressable("Bar_Develop")) {
            game.Tap("Bar_Develop");
            return;
        }
        for (int row = 9; row >= 0; --row)
            if (const std::string button = fmt::format("ObjectItem[{}]/btnUpgrade", row); IsPressable(button)) {
                game.Reveal(button);
                game.Tap(button);
                break;
            }
        game.Wait(5);
    }
};

TEST_F(FirstHours, ANewPlayerGetsThroughTheComicAndTheFirstFourGuides)
{
    Driver& game = Start();
    while (Shows("UI_ComicsPlay")) {
        game.Wait(1.1);
        if (Shows("clickMask"))
            game.Tap("clickMask");
    }
    std::vector<std::string> opened;
    for (int turn = 0; turn < 3000 && Due() != GuideType::Guide5; ++turn) {
        if (OpenGuide()) {
            if (opened.empty() || opened.back() != Guide())
                opened.push_back(Guide());
            FollowOnce(game);
        } else {
            PlayFreely(game);
        }
    }
    EXPECT_THAT(opened, testing::ElementsAre("UI_Guide1", "UI_Guide2", "UI_Guide3", "UI_Guide4"));
    EXPECT_EQ(Due(), GuideType::Guide5);
    EXPECT_GE(WarData::Get().curWarLevel, 1);
    EXPECT_TRUE(GuideManager::HasReached(GuideCondition::FirstFinishBattle));
}

} // namespace
