#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"

namespace {

// A new player with the tutorial on, who taps only where the guide points.
class NewPlayer : public Scenario {
protected:
    NewPlayer() { std::erase(options.overrides, "useGuide=false"); }

    static std::string Guide()
    {
        const GuidePanel* guide = OpenGuide();
        return guide ? guide->Identity() : "";
    }
    static GuideType Due() { return GuideManager::Instance().CurGuideType; }
};

TEST_F(NewPlayer, TheFirstGuideRaisesPopulationToFiveThenUnlocksFarming)
{
    Driver& game = Start([] { GameManager::Instance().curPower = 1e6; });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide1");
    FollowGuide(game);
    while (PlayerData::Get().objectLevel.at(0) < 5)
        FollowGuide(game);
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("btnUpgrade"));
    FollowGuide(game);
    game.WaitUntil([] { return !OpenGuide(); });
    // Farming opens when its effect covers the row.
    game.WaitUntil([] { return PlayerData::Get().objectLevel.at(1) == 1; });
    EXPECT_EQ(Due(), GuideType::Guide2);
}

} // namespace
