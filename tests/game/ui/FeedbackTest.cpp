/*
 * Plays the full game to check the feedback laid over it: toasts, popups, loading screens, flying
 * icons and button squashes. Start gives a driver that taps and lets time pass, and the tests then
 * look through the UI root for what is still shown. A message panel serves as a probe: if its
 * button hears a tap, nothing above it has caught the touch. Stopping the time scale separates
 * what runs on real time from what waits for game time.
 */
#include "driver/Scenario.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/Utils.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/panels/Tips.h"
#include "game/ui/panels/UI_Message.h"
#include "game/ui/panels/UI_RewardPanel.h"

#include <algorithm>

namespace {

class Feedback : public Scenario {
protected:
    // Where the shown components of this class are.
    template <class T>
    static std::vector<Ref<T>> Shown()
    {
        // The search returns components in the whole tree, so those not running have to be dropped
        // before counting.
        auto all = UIMgr::Instance().UIRoot().GetAllInChildren<T>();
        std::erase_if(all, [](const Ref<T>& one) { return !one->IsRunning(); });
        return all;
    }

    // Whether a tap gets through to a panel's button.
    bool TapsPass()
    {
        const int before = taps;
        driver->Tap("UI_Message/btnConfirm");
        return taps > before;
    }
    void OpenPanel()
    {
        UI_Message::Show("?", [this](bool) { ++taps; });
    }

    int taps = 0;
};

TEST_F(Feedback, ToastsStartOneASecondAndLeaveOnRealTime)
{
    Driver& game = Start();
    // With nothing that may be pressed, a toast rests where its template puts it.
    UI_RewardPanel::IgnoreAllClick(true);
    for (const char* message : {"a", "b", "c"})
        TipManager::Instance().ShowNotification(message);
    // The first toast is up and the second is due at one second, so 0.9 and 1.1 see one and two.
    game.Wait(0.9);
    ASSERT_EQ(Shown<Tips>().size(), 1u);
    // Half the screen's height less 300, which is 367.
    EXPECT_FLOAT_EQ(Shown<Tips>()[0]->GetNode().LocalPosition().y, 1334 / 2 - 300);
    game.Wait(0.2);
    EXPECT_EQ(Shown<Tips>().size(), 2u);
    // Stopped time must not hold the two toasts on screen, but it does hold back the third, which
    // appears once the scale is 1 again.
    Time::SetScale(0);
    game.Wait(3);
    EXPECT_EQ(Shown<Tips>().size(), 0u);
    Time::SetScale(1);
    game.Wait(1);
    EXPECT_EQ(Shown<Tips>().size(), 1u);
}

// A popup of some height, with a button in it, in a panel that was open before.
Ref<Node> OpenPopup(Node& panel, float height)
{
    // Doubled braces come out as single ones in the formatted text; the lone pair takes the
    // height.
    const std::string yaml = fmt::format("{{use: Kit/Popup, with: {{title: Message.Title, size: [660, {}]}}, children: "
                                         "[{{name: Press, use: Kit/Button, with: {{word: 确定}}, anchor: bottom}}]}}",
                                         height);
    return Templates::Instantiate(Value::ParseYaml(yaml, "Popup"), &panel);
}

TEST_F(Feedback, AToastKeepsOffTheControlsAndThePopupsTitleOnEveryScreenAndMovesWhenAPopupOpens)
{
    for (const int screenHeight : {1334, 1667}) {
        // The size has to be set before Start, which opens the game with these options.
        options.size = {750, screenHeight};
        Driver& game = Start();
        Node& panel = Node::Create("Panel", &UIMgr::Instance().UIRoot());
        panel.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
        // Open before the toasts; opened after them in a panel beneath them; and opened after them over everything,
        // as a see-through panel such as a guide's would be.
        enum class Opened { Before, BeneathAfter, OverAfter };
        for (const float popupHeight : {520, 720, 900, 1100, 1240}) {
            for (const Opened opened : {Opened::Before, Opened::BeneathAfter, Opened::OverAfter}) {
                SCOPED_TRACE(fmt::format("a popup {} high on a screen {} high, opened {}", popupHeight, screenHeight,
                                         std::array{"before the toasts", "after them beneath them",
                                                    "after them over everything"}[int(opened)]));
                // For the two later openings the popup stays null until both toasts are up.
                Ref<Node> popup = opened == Opened::Before ? OpenPopup(panel, popupHeight) : nullptr;
                game.Frames(1);
                TipManager::Instance().ShowNotification("a");
                TipManager::Instance().ShowNotification("b", "c", Sprite(), 2.5f);
                // The second toast starts a second after the first, so both are up by now.
                game.Wait(1.1);
                if (opened != Opened::Before)
                    popup = OpenPopup(opened == Opened::OverAfter ? UIMgr::Instance().UIRoot() : panel, popupHeight);
                // Leaves the toasts time to move away from a popup that has just opened.
                game.Wait(0.8);
                ASSERT_EQ(Shown<Tips>().size(), 2u);
                for (const Ref<Tips>& toast : Shown<Tips>()) {
                    const Rect rect = Canvas::ScreenRect(toast->GetNode());
                    // Cutting the toast to the viewport changes nothing, which means that it lies
                    // wholly on the screen.
                    EXPECT_EQ(rect.Intersection(Canvas::Viewport()), rect);
                    for (const char* part : {"Ribbon", "btnClose", "Press"}) {
                        const Rect kept = Canvas::ScreenRect(*popup->FindBelow(part));
                        EXPECT_TRUE(rect.Intersection(kept).IsEmpty()) << "the toast lies over " << part;
                    }
                }
                popup->Destroy();
                // Lets both toasts leave, as the next case expects to find exactly two of its own.
                game.Wait(2.5);
            }
        }
    }
}

TEST_F(Feedback, OnlyMasksAndTheBlockStopTaps)
{
    Driver& game = Start();
    OpenPanel();
    // The last argument decides whether the popup brings a mask; without one the tap reaches the
    // panel beneath. ShowLoading below takes its block the same way.
    Utils::ShowPopups("hello", 5, false);
    UI_RewardPanel::ShowLoading(false);
    EXPECT_TRUE(TapsPass());
    UI_RewardPanel::ShowLoading(true);
    EXPECT_FALSE(TapsPass());
    UI_RewardPanel::HideLoading();

    Utils::ShowPopups("hello", 5, true);
    EXPECT_FALSE(TapsPass());
    Utils::ClearAllPopups();
    EXPECT_TRUE(TapsPass());

    int closed = 0;
    // The second giant does not exist, yet its popup must open, close and report like the first.
    for (const char* giant : {"1", "nobody"})
        Utils::ShowLuckyPopups("hello", giant, 1, true, [&] { ++closed; });
    EXPECT_FALSE(TapsPass());
    game.Wait(1.1);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(TapsPass());
}

TEST_F(Feedback, AKilledFlightFinishesAndLeavesNoIconBehind)
{
    Driver& game = Start();
    Node& canvas = UIMgr::Instance().UIRoot();
    Node& counter = Node::Create("counter", &canvas);
    // Kills the flight at its very start, early on and late.
    for (const double killedAfter : {0.0, 0.2, 0.9}) {
        int finished = 0;
        // Icons may already be shown elsewhere, so the 30 are counted on top of these.
        const size_t before = Shown<PoolObject>().size();
        UI_RewardPanel::ShowRewardEffects(RewardObject::Power, canvas, counter, 30, [&] { ++finished; });
        game.Wait(killedAfter);
        EXPECT_EQ(Shown<PoolObject>().size(), before + 30);
        Tween::KillAllOf(counter);
        game.Frames(1);
        // The callback belongs to the whole flight: one call, not none because of the kill and not
        // one for each icon.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Shown<PoolObject>().size(), before);
    }
}

TEST_F(Feedback, AwardIconsFlyWhileTimeStandsStillAndAreGoneAfterwards)
{
    Driver& game = Start();
    Time::SetScale(0);
    GameManager& manager = GameManager::Instance();
    Node& holder = Node::Create("holder", &UIMgr::Instance().UIRoot());
    // Both functions take the same arguments, so one loop serves them through member pointers.
    for (const auto form : {&GameManager::ShowAwardEffect, &GameManager::ShowAwardEffect_TargetPos}) {
        for (const bool autoSetState : {true, false}) {
            (manager.*form)({}, {1, 4, 0}, holder, "Prefabs/UI/UI_Iron", -1, 3, nullptr, 0.5f, autoSetState);
            EXPECT_EQ(holder.ChildCount(), 3);
            EXPECT_TRUE(manager.InCliam);
            game.Wait(2);
            EXPECT_EQ(holder.ChildCount(), 0);
            // Without autoSetState the flag is left standing for the caller to clear, and the next
            // round starts with it still set.
            EXPECT_EQ(manager.InCliam, !autoSetState);
        }
    }
}

TEST_F(Feedback, ATappedButtonSquashesWithoutCuttingOffItsOwnSquash)
{
    Driver& game = Start();
    OpenPanel();
    game.Wait(1.1);
    const Ref<Button> button = UIMgr::Find<UI_Message>()->btnConfirm;
    TapsPass();
    game.Wait(0.05);
    // Shortly after the tap the button is stretched sideways.
    EXPECT_GT(button->GetNode().Scale().x, 1);
    game.Wait(0.5);

    bool finished = false;
    // The callback starts a squash on the very button being tapped. The button's own reaction to
    // that tap must not cut it off, or finished would stay false; at the end the scale has to be
    // back at 1.
    UI_Message::Show("?", [&](bool) { CustomExtension::ShowScaleEffect(button, [&] { finished = true; }); });
    game.Wait(1.1);
    TapsPass();
    game.Wait(0.5);
    EXPECT_TRUE(finished);
    EXPECT_EQ(button->GetNode().Scale(), Vec3(1));
}

} // namespace
