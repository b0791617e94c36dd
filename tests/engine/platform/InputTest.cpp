/*
 * Feeds raw pointer, key and wheel events to the static Input between frames and checks what each
 * BeginFrame makes of them. NextFrame starts a frame and joins its touches into one string, so a
 * test reads as a list of expected frames. What was fed shows only after the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include "engine/base/Service.h"

namespace {

// Runs a frame and describes its touches.
std::string NextFrame()
{
    constexpr const char* phases[] = {"began", "moved", "still", "ended"};
    Input::BeginFrame();
    std::string text;
    for (const Touch& touch : Input::Touches())
        text += fmt::format("[{} {} at {}{}]", touch.id, phases[static_cast<int>(touch.phase)], touch.position.x,
                            touch.cancelled ? " cancelled" : "");
    return text;
}

TEST(Input, ClicksFasterThanFramesAreSpreadOverFrames)
{
    ServiceScope run;
    Input::FeedPress(0, {1, 0});
    Input::FeedMove(0, {2, 0});
    Input::FeedRelease(0, {3, 0});
    Input::FeedPress(0, {4, 0});
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(NextFrame(), "[0 began at 1]");
    EXPECT_TRUE(Input::PointerPressed());
    // The move to 2 and the release at 3 share this frame, while the second press has to wait. The
    // delta below runs from the press at 1 to the end at 3, so it is 2.
    EXPECT_EQ(NextFrame(), "[0 ended at 3]");
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
    EXPECT_EQ(NextFrame(), "[0 began at 4]");
    EXPECT_EQ(NextFrame(), "[0 still at 4]");
}

TEST(Input, LosingFocusEndsEveryTouchAndTheLateReleaseIsIgnored)
{
    ServiceScope run;
    Input::FeedPress(0, {1, 0});
    Input::FeedPress(1, {2, 0});
    Input::FeedCancel();
    // The cancel already ended touch 0, so this adds no second end, but the pointer position still
    // follows to 5.
    Input::FeedRelease(0, {5, 0});
    EXPECT_EQ(NextFrame(), "[0 began at 1][1 began at 2]");
    EXPECT_EQ(NextFrame(), "[0 ended at 1 cancelled][1 ended at 2 cancelled]");
    EXPECT_EQ(NextFrame(), "");
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 0));
}

TEST(Input, KeysAndWheelLastOneFrame)
{
    ServiceScope run;
    Input::FeedKeystroke({.key = "A"});
    Input::FeedKeystroke({.key = "B", .repeat = true});
    Input::FeedWheel({0, 1});
    // Wheel steps within one frame add up: 1 + 1 = 2.
    Input::FeedWheel({0, 1});
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed("A"));
    EXPECT_FALSE(Input::KeyPressed("B"));
    EXPECT_EQ(Input::Wheel().y, 2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Keystrokes().empty());
    EXPECT_EQ(Input::Wheel().y, 0);
}

} // namespace
