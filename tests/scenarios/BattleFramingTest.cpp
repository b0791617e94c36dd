#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Framing.h"
#include "game/battle/SoldierGroup.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/military/panels/UI_BattleFormation_New.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"
#include "support/Arena.h"

namespace {

// The part of the screen that the window's bars leave, without the margin that the framing keeps.
Rect Free(FieldWindow& window)
{
    const float margin = std::exchange(window.margin, 0);
    const Rect free = window.ViewportRect();
    window.margin = margin;
    return free;
}

// Each standing soldier whose feet or health bar lie outside the free part of the screen.
std::vector<std::string> Unseen(FieldWindow& window, const std::string& when)
{
    BattleManager& battle = BattleManager::Instance();
    const Camera& camera = *battle.BattleMainCamera();
    const Rect free = Free(window);
    std::vector<std::string> unseen;
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
        for (const Ref<BaseSoldier>& soldier : battle.GroupOf(camp).soldiers) {
            if (!soldier || soldier->isDead())
                continue;
            for (const Vec3 point : {soldier->Position(), soldier->healthBarAnchor->Position()})
                if (const Vec2 seen(camera.WorldToViewportPoint(point)); !free.Contains(seen)) {
                    unseen.push_back(fmt::format("{} {} of {} at ({:.2f}, {:.2f})", when, NameOf(soldier->soldierType),
                                                 camp == BattleCamp::PC ? "ours" : "theirs", seen.x, seen.y));
                    break;
                }
        }
    return unseen;
}

class BattleFramingTest : public Scenario, public testing::WithParamInterface<int> {};

// The largest army of the epoch against the largest group of it, on every terrain and both shapes of screen: every
// soldier standing shows between the bars while the player draws, once the camera has glided down, through the fight
// and while the winners cheer.
TEST_P(BattleFramingTest, EveryUnitOfTheLargestBattlesShowsBetweenTheBars)
{
    constexpr double glide = 3, step = 1, longest = 150, cheering = 2;
    for (const glm::ivec2 size : {glm::ivec2{750, 1334}, glm::ivec2{750, 1667}}) {
        options.size = size;
        Driver& game = Start();
        for (const FullBattle& battle : FullBattles()) {
            if (battle.epoch != GetParam())
                continue;
            SCOPED_TRACE(fmt::format("{} against {} at {}x{}", battle.terrain, battle.enemyGroup, size.x, size.y));
            game.Prepare([&] { GrowArmy(battle); });
            EnterBattle(game, battle.enemyGroup, battle.level);
            DrawArmy(battle.army);
            game.Frames(1);
            std::vector<std::string> unseen =
                Unseen(*UIMgr::Find<UI_BattleFormation_New>()->GetNode().Get<FieldWindow>(), "drawn");
            game.Tap("beginBattle_btn");
            FieldWindow& window = *UIMgr::Find<UI_Battle>()->GetNode().Get<FieldWindow>();
            game.Wait(glide);
            double seconds = glide, end = longest;
            for (; seconds < end; seconds += step) {
                std::ranges::move(Unseen(window, fmt::format("{:.0f} s", seconds)), std::back_inserter(unseen));
                if (Arena::IsDecided() && end == longest)
                    end = seconds + cheering;
                game.Wait(step);
            }
            EXPECT_LT(end, longest) << "the fight did not end";
            EXPECT_THAT(unseen, testing::IsEmpty());
            game.Restart();
        }
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        driver.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Epochs, BattleFramingTest, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return "Epoch" + std::to_string(info.param); });

} // namespace
