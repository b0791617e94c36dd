/*
 * Starts six kinds of animation that carry an owed payment and checks that it is made once,
 * however the animation ends. Begin launches an animation with a fresh grant and returns while it
 * is still unpaid; ExpectPaidOnce then lets it run out and checks the counters that Begin had set
 * to zero, so the two go in pairs. Further tests end the whole game, hold up a save and let two
 * grants block input together.
 */
#include "game/core/PendingGrant.h"

#include "driver/Scenario.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Templates.h"
#include "game/core/TimerManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/UI_2DEffect.h"
#include "game/ui/panels/UI_RewardPanel.h"

namespace {

// Takes the grant by value, so that the coroutine frame keeps its own copy during the wait; a
// reference could dangle once the caller has returned.
Routine PayLater(PendingGrant grant)
{
    co_await Seconds(1);
    grant.Pay();
}

// Each plays for between a half and two seconds on this panel, and then pays.
const std::pair<const char*, void (*)(UI_2DEffect&, const PendingGrant&)> animations[] = {
    {"tween", [](auto& panel, auto& grant) { Tween::Scale(panel.GetNode(), 2, 1).OnComplete(&panel, grant); }},
    {"timer", [](auto& panel, auto& grant) { TimerManager::Instance().ApplyTimer(&panel, 1, grant); }},
    {"routine", [](auto& panel, auto& grant) { panel.StartRoutine(PayLater(grant)); }},
    {"frame event",
     [](auto& panel, auto& grant) {
         panel.Play();
         // Frame 24 lies within the 30 frames that Begin gives the effect, so the payment comes
         // before the effect runs out.
         panel.PayAtFrame(24, grant);
     }},
    {"reward flight",
     [](auto& panel, auto& grant) {
         UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, panel.GetNode(), panel.GetNode(), 10, grant);
     }},
    {"award flight",
     [](auto& panel, auto& grant) {
         GameManager::Instance().ShowAwardEffect({}, {}, panel.GetNode(), "Prefabs/UI/UI_Coin", -1, 10, grant, 0.5f,
                                                 true);
     }},
};

class PendingGrantTest : public Scenario {
protected:
    UI_2DEffect& Begin(void (*animate)(UI_2DEffect&, const PendingGrant&))
    {
        const Value panel = Value::ParseYaml("{Image: {}, UI_2DEffect: {TotalFrameCount: 30}}", "test.yaml");
        UI_2DEffect& effect = *Templates::Instantiate(panel, &UIMgr::Instance().UIRoot()).Get<UI_2DEffect>();
        paid = refreshed = 0;
        const PendingGrant grant([this] {
            // The counter shows a double payment, and the mark added to a saved field shows after
            // a restart whether the payment reached the save.
            ++paid;
            PlayerData::Get().regTime += "!";
        });
        // The follow-up is bound to the effect. If that is destroyed, the payment is still made
        // but refreshed stays 0.
        animate(effect, grant.BlockInput().Then(&effect, [this] { ++refreshed; }));
        // Stops short of the quickest animation, which takes half a second, so nothing may be paid
        // yet.
        driver->Wait(0.4);
        EXPECT_EQ(paid, 0);
        EXPECT_TRUE(UI_RewardPanel::IsBlocking());
        return effect;
    }

    void ExpectPaidOnce(int timesRefreshed)
    {
        driver->Wait(2);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(refreshed, timesRefreshed);
        EXPECT_FALSE(UI_RewardPanel::IsBlocking());
        EXPECT_FALSE(GameManager::Instance().InCliam);
    }

    int paid = 0, refreshed = 0;
};

TEST_F(PendingGrantTest, PaysOnceHoweverTheAnimationEnds)
{
    Start();
    for (const auto& [name, animate] : animations) {
        SCOPED_TRACE(name);
        Begin(animate);
        ExpectPaidOnce(1);
        Begin(animate).SetActive(false);
        ExpectPaidOnce(1);
        Tween::KillAllOf(Begin(animate).GetNode());
        ExpectPaidOnce(1);
        Begin(animate).GetNode().Destroy();
        ExpectPaidOnce(0);
    }
}

TEST_F(PendingGrantTest, QuittingPaysIntoTheSaveAndAKillPaysNothing)
{
    Driver& game = Start();
    for (const auto& [name, animate] : animations) {
        SCOPED_TRACE(name);
        // Read anew in each round, because every payment that was saved has made the string one
        // mark longer.
        const std::string before = PlayerData::Get().regTime;
        Begin(animate);
        game.Restart();
        EXPECT_EQ(PlayerData::Get().regTime, before + "!");

        Begin(animate);
        game.Kill();
        // Checked before the restart: a killed game had no chance to pay, unlike one that quits in
        // order.
        EXPECT_EQ(paid, 0);
        game.Restart();
    }
}

// Saving waits for a payment that is owed, but not for ever: then the payment is made and saved, and what follows it
// still waits for the animation.
TEST_F(PendingGrantTest, ASaveThatWaitsTooLongHasThePaymentMadeEarlyAndTheRestAtTheEnd)
{
    Driver& game = Start();
    const std::string before = PlayerData::Get().regTime;
    const PendingGrant grant([this] {
        ++paid;
        PlayerData::Get().regTime += "!";
    });
    grant.BlockInput().Then(&UIMgr::Instance(), [this] { ++refreshed; });
    game.Wait(5);
    EXPECT_EQ(paid, 0);
    game.Wait(6);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refreshed, 0);
    // The payment alone does not settle a grant: its follow-up and the input block are outstanding
    // until Pay is called.
    EXPECT_TRUE(grant.IsPending());
    EXPECT_TRUE(UI_RewardPanel::IsBlocking());
    grant.Pay();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(UI_RewardPanel::IsBlocking());
    // A kill pays and saves nothing on the way out, so the mark found afterwards must come from
    // the save made during the wait.
    game.Kill();
    game.Restart();
    EXPECT_EQ(PlayerData::Get().regTime, before + "!");
}

TEST_F(PendingGrantTest, TheBlockLastsUntilTheLastBlockingGrantIsPaidEvenIfThatFails)
{
    Driver& game = Start();
    // The exception must not escape from Pay. It is logged as one error, and the block is lifted
    // all the same.
    const PendingGrant first([] {}), second([] { throw std::runtime_error("no"); });
    first.BlockInput();
    second.BlockInput();
    first.Pay();
    EXPECT_TRUE(UI_RewardPanel::IsBlocking());
    second.Pay();
    EXPECT_FALSE(UI_RewardPanel::IsBlocking());
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(1));
}

} // namespace
