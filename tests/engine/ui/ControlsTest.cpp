/*
 * Drives buttons, toggles, sliders and dropdowns with simulated taps and drags and checks both
 * their look and the events they raise. Show puts a control on the canvas, At gives the point to
 * tap and Named fetches a component by its node's name. Listeners collect what they hear in a list
 * or a counter, so a test also notices an event that is missing, doubled or sent to the wrong
 * control.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

using testing::ElementsAre;

namespace {

using ControlsTest = PointerTest;

TEST_F(ControlsTest, ButtonChangesItsLookWhileHiddenAndACloneCanChangeItBack)
{
    const Color green{0, 1, 0}, black{0, 0, 0}, red{1, 0, 0}, blue{0, 0, 1};
    Node& node = Show(R"(
active: false
size: 100
Image: {color: "#00ff00"}
Button: {disabledColor: "#000000", disabledOutlineColor: "#0000ff", whileDisabled: [lock]}
children: [{name: lock, active: false}, {Text: {outline: 2, outlineColor: "#ff0000"}}])");
    int clicks = 0;
    node.Get<Button>()->onClick.Add(&node, [&] { ++clicks; });
    // The node is still inactive, so the disabled look has to be applied at once and not when the
    // button wakes.
    node.Get<Button>()->SetInteractable(false);
    EXPECT_EQ(node.Get<Image>()->GetColor(), black);
    node.SetActive(true);

    Node& clone = node.Clone(&canvas);
    EXPECT_EQ(clone.Get<Image>()->GetColor(), black);
    EXPECT_TRUE(clone.Find("lock")->IsActive());
    clone.Get<Button>()->SetInteractable(true);
    // The clone was made while black, so green shows that it also received the normal colour that
    // the button had remembered.
    EXPECT_EQ(clone.Get<Image>()->GetColor(), green);
    EXPECT_EQ(clone.GetInChildren<Text>()->OutlineColor(), red);
    EXPECT_FALSE(clone.Find("lock")->IsActive());
    // Enabling the clone must change its own children and not those of the original.
    EXPECT_EQ(node.GetInChildren<Text>()->OutlineColor(), blue);

    const Vec2 point = Canvas::ScreenRect(clone).Center();
    Press(point);
    EXPECT_LT(clone.Get<Image>()->tint.r, 0.9f);
    Release(point);
    Move({1, 1});
    EXPECT_EQ(clone.Get<Image>()->tint, Color());
    // The press went to the clone, which lies on top at the same place; listeners of the original
    // are not carried over to it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn)
{
    Show(R"(
ToggleGroup: {}
children:
  - {name: a, at: [-100, 0], size: 80, Toggle: {isOn: true, whileOn: [tick]}, children: [{name: tick}]}
  - {name: b, at: [100, 0], size: 80, Toggle: {}})");
    std::vector<std::string> heard;
    // The name is captured by value because the loop variable is gone when the events arrive.
    for (const char* name : {"a", "b"})
        Named<Toggle>(name).onValueChanged.Add(&canvas,
                                               [&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });

    Tap(At("b"));
    // A second tap on the toggle that is on changes nothing, as the group would otherwise have
    // none on.
    Tap(At("b"));
    EXPECT_FALSE(Named("tick").IsActive());
    Named<Toggle>("a").SetOnWithoutNotify(true);
    EXPECT_TRUE(Named("tick").IsActive());
    // Switching a on silently still switches b off, and that is silent too.
    EXPECT_FALSE(Named<Toggle>("b").IsOn());
    EXPECT_THAT(heard, ElementsAre("a false", "b true"));
}

TEST_F(ControlsTest, SliderIsAProgressBarUntilItIsMadeInteractable)
{
    Node& row = Show(R"(
size: 400
Button: {}
children:
  - {name: bar, size: [220, 30], Slider: {}, children: [{name: fill, anchor: fill, inset: 10, Image: {}}]})");
    Slider& slider = Named<Slider>("bar");
    const struct {
        // The fill has 220 - 2 * 10 = 200 units for the whole range: 30 between 25 and 50 is a
        // fifth of it, so 40. Values beyond the range are clamped, and an empty range or NAN gives
        // 0.
        float minimum, maximum, value, width;
    } cases[] = {{25, 50, 30, 40}, {100, 200, 150, 100}, {0, 10, 99, 200}, {5, 5, 5, 0}, {0, 1, NAN, 0}};
    for (const auto& [minimum, maximum, value, width] : cases) {
        // The value is set while the previous range still applies: 150 lies outside 25 to 50 but
        // has to count once the range is 100 to 200.
        slider.SetValue(value);
        slider.SetMinimum(minimum);
        slider.SetMaximum(maximum);
        EXPECT_NEAR(Named("fill").Size().x, width, 0.01) << value;
        EXPECT_NEAR(Named("fill").OffsetMin().x, 10, 0.01) << value;
    }
    // The fill has no width at this moment, so the clone must know the full 200 from elsewhere
    // than its current size.
    Node& clone = Named("bar").Clone(nullptr);
    clone.Get<Slider>()->SetValue(1);
    EXPECT_NEAR(clone.Find("fill")->Size().x, 200, 0.01);

    int clicks = 0;
    row.Get<Button>()->onClick.Add(&row, [&] { ++clicks; });
    // A slider that is not interactable lets the tap through to the button of the row. Later taps
    // and drags stay with the slider, so clicks remains 1.
    Tap(At("bar"));
    EXPECT_EQ(slider.GetValue(), 0);
    slider.SetInteractable(true);
    Tap(At("bar"));
    EXPECT_NEAR(slider.GetValue(), 0.5, 0.001);
    Drag(At("bar"), {300, 200});
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, DropdownOpensAboveEverythingAndClosesOnAChoiceOrAPressElsewhere)
{
    Show(R"(
name: choice
size: [200, 50]
Dropdown: {options: [one, two, three]}
children:
  - {name: caption, anchor: fill, Text: {}}
  - name: list
    active: false
    anchor: fill-bottom
    pivot: [0.5, 1]
    ColumnLayout: {stretch: true}
    FitContent: {height: true}
    children: [{name: item, size: 50, Toggle: {}, children: [{anchor: fill, Text: {}}]}])");
    // This button comes later among the siblings and lies where the list opens, so it would take
    // the tap if the list were not raised above it.
    Show("{name: below, at: [0, -150], size: [600, 240], Button: {}}");
    Dropdown& dropdown = Named<Dropdown>("choice");
    std::vector<int> heard;
    dropdown.onValueChanged.Add(&canvas, [&](int index) { heard.push_back(index); });
    Named<Button>("below").onClick.Add(&canvas, [&] { heard.push_back(-1); });

    Tap(At("choice"));
    // The third item's middle is 25 + 50 + 50 + 25 = 150 below the middle of the control.
    Tap(At("choice") - Vec2(0, 150));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Named<Text>("caption").GetText(), "three");

    Tap(At("choice"));
    EXPECT_TRUE(dropdown.IsOpen());
    Tap(At("below") + Vec2(250, 0));
    EXPECT_FALSE(dropdown.IsOpen());
    // No -1 was heard: the press that closed the list did not click the button beneath.
    EXPECT_THAT(heard, ElementsAre(2));

    Tap(At("choice"));
    Named("choice").Destroy();
    // Only the button is left, so a dropdown destroyed while open takes its raised list along.
    EXPECT_EQ(canvas.ChildCount(), 1);
}

} // namespace
