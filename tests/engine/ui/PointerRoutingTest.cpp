/*
 * Feeds presses, moves and releases to a panel with two buttons and checks which object hears of
 * them. The handlers append names to one list, and Heard empties it as it reads, so an expectation
 * covers what happened since the last reading. The panel is itself a button, so a click that slips
 * past a child shows up as "panel".
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerEvents.h"
#include "support/PointerTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PointerRoutingTest : public PointerTest {
protected:
    void SetUp() override
    {
        // The icon blocks the pointer but has no handler of its own, so a press on it has to
        // travel up to left.
        Show(R"(
name: panel
size: 600
Button: {}
PointerEvents: {}
OpacityGroup: {}
children:
  - {name: left, at: [-150, 0], size: 100, Button: {}, children: [{name: icon, size: 40, Image: {blocksPointer: true}}]}
  - {name: right, at: [150, 0], size: 100, Image: {}, Button: {}})");
        for (const char* name : {"panel", "left", "right"})
            Named<Button>(name).onClick.Add(&canvas, [this, name] { heard.push_back(name); });
    }

    void Hear(Event<const PointerEvent&>& event, std::string what)
    {
        event.Add(&canvas, [this, what](const PointerEvent&) { heard.push_back(what); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(PointerRoutingTest, ClickBubblesToTheNearestHandlerAndMustEndWhereItBegan)
{
    // Clicks must work while the game's time stands still.
    Time::SetScale(0);
    Tap(At("icon"));
    EXPECT_THAT(Heard(), ElementsAre("left"));
    EXPECT_EQ(Pointer::Selected(), &Named("left"));
    EXPECT_EQ(Pointer::LastPressed(), &Named("left"));

    // Both ends of this gesture lie on the panel, yet it must not take the click in their place.
    Press(At("left"));
    Release(At("right"));
    Press(At("left"));
    Input::FeedCancel();
    Frames();
    // The corner lies outside the panel; a tap on nothing clears the selection.
    Tap({1, 1});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Pointer::Selected());
}

TEST_F(PointerRoutingTest, DisabledLetsThroughWhileNotInteractableSwallows)
{
    Named<Button>("left").SetEnabled(false);
    Named<Button>("right").SetInteractable(false);
    Tap(At("left"));
    Tap(At("right"));
    // Two taps but one click: the disabled button lets its tap through to the panel, while the one
    // that is not interactable uses its tap up.
    EXPECT_THAT(Heard(), ElementsAre("panel"));
    EXPECT_FALSE(Pointer::WouldReact(Named("left"), At("left")));
    EXPECT_FALSE(Pointer::WouldReact(Named("right"), At("right")));
    EXPECT_TRUE(Pointer::WouldReact(Named("panel"), At("left")));

    // The group also governs the button on its own node.
    Named<OpacityGroup>("panel").interactable = false;
    Tap(At("panel"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerRoutingTest, TransparentImageBlocksButTheRawQueryStillSeesThePress)
{
    Node& cover = Show(R"({anchor: fill, Image: {color: "#00000000", blocksPointer: true}})");
    Press(At("left"));
    EXPECT_TRUE(Input::PointerPressed());
    Release(At("left"));
    EXPECT_THAT(Heard(), IsEmpty());
    // The cover takes the press by blocking alone; neither its clear colour nor its lack of a
    // handler lets the press through.
    EXPECT_EQ(Pointer::LastPressed(), &cover);
    EXPECT_FALSE(Pointer::WouldReact(Named("left"), At("left")));
}

TEST_F(PointerRoutingTest, ControlThatGoesAwayUnderTheFingerGetsNoClick)
{
    // The point is kept because left, by whose name it is found, is destroyed further down.
    const Vec2 point = At("left");
    Press(point);
    Named("left").SetActive(false);
    Frames();
    // Coming back before the release does not revive the press.
    Named("left").SetActive(true);
    Release(point);

    Press(point);
    Named<Button>("left").SetInteractable(false);
    Release(point);

    Named<Button>("left").SetInteractable(true);
    Press(point);
    Named("left").Destroy();
    Frames();
    Release(point);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerRoutingTest, HandlerMayFailReplaceItselfOrDestroyItsPanel)
{
    const Vec2 point = At("left");
    Button& button = Named<Button>("left");
    const Ref<Node> panel = Named("panel");
    // The first handler replaces itself while it runs and then throws. The new handler must be in
    // place for the next tap, and the error must end in the log rather than stop the frame.
    button.onClick.Set(&button, [&] {
        button.onClick.Set(&button, [&] {
            panel->DestroyNow();
            // The button that holds this handler is gone by now, so the line shows that a running
            // handler outlives its button.
            heard.push_back("ran on");
        });
        throw std::runtime_error("out of carrots");
    });
    Tap(point);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of carrots")));
    EXPECT_TRUE(panel);

    Tap(point);
    // Nothing is left to hit, so "ran on" is heard once.
    Tap(point);
    EXPECT_THAT(Heard(), ElementsAre("ran on"));
    EXPECT_FALSE(panel);
}

TEST_F(PointerRoutingTest, DragStaysWithItsObjectAndCancelsTheClick)
{
    PointerEvents& panel = Named<PointerEvents>("panel");
    Hear(panel.onBeginDrag, "begin");
    Hear(panel.onDrag, "drag");
    Hear(panel.onEndDrag, "end");
    const Vec2 point = At("left");

    Press(point);
    // So small a move still counts as a click.
    Release(point + Vec2(3));
    EXPECT_THAT(Heard(), ElementsAre("left"));

    Press(point);
    Move(point + Vec2(30));
    Frames(2);
    // Outside the panel the drag still belongs to it, and the release back on left brings no
    // click.
    Move({1, 1});
    Release(point);
    EXPECT_THAT(Heard(), ElementsAre("begin", "drag", "drag", "drag", "end"));
}

TEST_F(PointerRoutingTest, TouchesAreIndependent)
{
    Press(At("left"), 0);
    Press(At("right"), 1);
    Release(At("right"), 1);
    Release(At("left"), 0);
    // Clicks come in the order of the releases, not of the presses.
    EXPECT_THAT(Heard(), ElementsAre("right", "left"));
}

TEST_F(PointerRoutingTest, HoverFollowsTheMouseAndWhatComesBetween)
{
    PointerEvents& left = Named("left").Add<PointerEvents>();
    Hear(left.onEnter, "enter");
    Hear(left.onExit, "exit");
    Move(At("icon"));
    // This leaves the 40 wide icon but not the 100 wide button, so there is no exit.
    Move(At("icon") + Vec2(40));
    EXPECT_THAT(Heard(), ElementsAre("enter"));
    // The mouse rests here; the exit comes from the new area sliding between it and the button.
    Show("{anchor: fill, HitArea: {}}");
    EXPECT_THAT(Heard(), ElementsAre("exit"));
}

} // namespace
