/*
 * Checks a text field from the keyboard's side: typing, pasting, composition, focus, and the
 * caret's place and blinking. Keystrokes are fed to Input and take effect when a frame runs, which
 * Send does after each one. The fixture records the changes and the ends of edits in two lists, so
 * the tests see which inputs raised an event and which did not.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Clipboard.h"
#include "engine/ui/Text.h"
#include "support/PointerTest.h"

namespace {

class InputFieldTest : public PointerTest {
protected:
    void SetUp() override
    {
        field.onValueChanged.Add(&canvas, [this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.Add(&canvas, [this](const std::string& text) { endings.push_back(text); });
    }

    void TapAt(Vec2 fromCenter) { Tap(At("Field") + fromCenter); }
    void Send(Keystroke keystroke)
    {
        Input::FeedKeystroke(std::move(keystroke));
        Frames();
    }
    void Type(std::string text) { Send({.text = std::move(text)}); }
    void Keys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            Send({.key = key});
    }
    bool CaretIsInView() const
    {
        // The middle of the caret is enough to tell whether the text has scrolled far enough.
        return Canvas::ScreenRect(field.GetNode()).Contains(Canvas::ScreenRect(*field.caret).Center());
    }

    // InputField is given no fields, so the names of the children matter: placeholder, label and
    // caret are reached through the field by these names.
    static constexpr std::string_view box = R"(
        name: Field
        size: [200, 60]
        InputField:
        Clip:
        children:
          - {name: placeholder, anchor: fill, Text: {text: Name}}
          - {name: label, anchor: fill, Text: {size: 20, align: top-left}}
          - {name: caret, size: [2, 0]})";

    InputField& field = *Show(box).Get<InputField>();
    std::vector<std::string> changes, endings;
};

TEST_F(InputFieldTest, EditsByCodePointAtTheCaret)
{
    // Nothing has the focus yet, so this text must not arrive.
    Type("unheard");
    TapAt({0, 0});
    EXPECT_TRUE(field.placeholder->IsActive());
    Type("一二三");
    // At size 20 the first character ends near 20 from the left edge, at x = -80, so a tap at -78
    // puts the caret behind it.
    TapAt({-78, 15});
    Type("a");
    // Delete removes the character after the caret, and the first Backspace and Left do nothing at
    // the start. Right and Backspace then remove the first character; at the end Delete does
    // nothing and Backspace takes the last one. Keys without effect raise no event.
    Keys({"Delete", "Home", "Backspace", "Left", "Right", "Backspace", "End", "Delete", "Backspace"});
    EXPECT_THAT(changes, testing::ElementsAre("一二三", "一a二三", "一a三", "a三", "a"));
    EXPECT_FALSE(field.placeholder->IsActive());

    Type("<size=9>b</size>");
    // What looks like markup is shown as typed and not applied.
    EXPECT_EQ(field.label->PlainText(), "a<size=9>b</size>");
}

TEST_F(InputFieldTest, PastingKeepsTheLimitAndDropsControlCharacters)
{
    field.characterLimit = 4;
    field.SetText("z");
    field.Focus();
    Clipboard::SetText("兔\r\n\xff子 and more");
    Keys({"Home", "V"});
    Send({.key = "V", .control = true});
    Type("x");
    // One character of four is taken, so three are pasted: the line break is dropped, the invalid
    // byte becomes one replacement character, and the rest is cut off. The key V without control
    // pastes nothing, and x no longer fits.
    EXPECT_THAT(changes, testing::ElementsAre("z", "兔\ufffd子z"));
}

TEST_F(InputFieldTest, CompositionShowsButIsNoTextUntilFinished)
{
    field.SetText("ab");
    field.Focus();
    Keys({"Left"});
    Input::FeedComposition("tu");
    Frames();
    // While a composition is open this key must not delete any of the field's own text.
    Keys({"Backspace"});
    EXPECT_EQ(field.label->GetText(), "atub");
    EXPECT_EQ(field.GetText(), "ab");

    Input::FeedComposition("");
    Type("兔");
    EXPECT_EQ(field.label->GetText(), "a兔b");
    EXPECT_EQ(field.GetText(), "a兔b");
}

TEST_F(InputFieldTest, EachWayOfLosingTheFocusEndsTheEditOnce)
{
    const Action ways[] = {[&] { Keys({"Return"}); },
                           [&] {
                               TapAt({0, 300});
                           },
                           [&] { field.SetActive(false); }, [&] { field.SetInteractable(false); }};
    // Making the field not interactable has to be the last way, since the loop activates the field
    // again but does not undo that.
    for (const Action& leave : ways) {
        field.SetActive(true);
        TapAt({0, 0});
        // Without the focus, the checks after leaving would prove nothing.
        ASSERT_TRUE(Input::TypingArea());
        leave();
        EXPECT_FALSE(field.IsFocused() || field.caret->IsActive() || Input::TypingArea());
        EXPECT_EQ(std::exchange(endings, {}).size(), 1u);
    }
    TapAt({0, 0});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, AListenerMayDestroyIt)
{
    // The listener from SetUp was added earlier and still records the change. The field is gone
    // afterwards, so the rest of the test must not touch it.
    field.onValueChanged.Add(&canvas, [this](const std::string&) { field.GetNode().DestroyNow(); });
    field.Focus();
    // Fed without a frame, this keystroke is handled together with the next one, which then finds
    // its target destroyed.
    Input::FeedKeystroke({.text = "a"});
    Type("b");
    EXPECT_THAT(changes, testing::ElementsAre("a"));
    EXPECT_FALSE(Input::TypingArea());
}

TEST_F(InputFieldTest, CaretBlinksAndStaysInView)
{
    field.Focus();
    Type(std::string(60, 'm'));
    EXPECT_TRUE(CaretIsInView() && field.caret->IsActive());
    // By now the caret is in the dark part of its blinking; the key that follows shows it again at
    // once.
    Run(0.7);
    EXPECT_FALSE(field.caret->IsActive());
    Keys({"Home"});
    EXPECT_TRUE(CaretIsInView() && field.caret->IsActive());
    Keys({"End"});
    field.SetText("short");
    Frames();
    // The short text fits, so the scrolling left over from the long one has to be taken back.
    EXPECT_NEAR(field.label->GetNode().AnchoredPosition().x, 0, 2);
}

TEST_F(InputFieldTest, MultilineTakesReturnAndScrollsDown)
{
    field.multiline = true;
    field.Focus();
    Type("a\nb\nc\nd");
    Keys({"Return"});
    // In a multiline field Return adds a line and keeps the focus. Five lines of size 20 do not
    // fit into a height of 60, so the text must have scrolled.
    EXPECT_TRUE(field.IsFocused() && CaretIsInView());
    // From the empty fifth line, two steps up lead to c, and End puts the caret behind it.
    Keys({"Up", "Up", "End"});
    Type("!");
    EXPECT_EQ(field.GetText(), "a\nb\nc!\nd\n");
}

} // namespace
