/*
 * Edits text from keystrokes between Focus and EndEdit. Update applies the keystrokes, with each
 * change of the text going through Replace; LateUpdate then scrolls the label and places the caret
 * from its layout. The label shows the text with the input method's unfinished composition
 * inserted at the caret, while `text` holds only what is finished. Positions count code points,
 * not bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Utf8.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr double blinkPeriod = 1;

int LengthOf(std::string_view text)
{
    return int(DecodeUtf8(text).size());
}

// Newlines count as well; Replace lets them through again in a multiline field.
bool IsControlCharacter(char32_t code)
{
    return code < ' ' || (code >= 0x7f && code < 0xa0);
}

} // namespace

void InputField::Fields(FieldList& fields)
{
    Control::Fields(fields);
    FIELDS(text, label, caret, characterLimit, multiline);
    fields.Add("placeholder", placeholder, FieldUse::Optional);
    fields.AddState(scroll);
}

void InputField::SetText(std::string_view value)
{
    // Filters, limits and notifies just as typing does.
    Replace(0, LengthOf(text), value);
}

void InputField::Focus()
{
    if (focused || !IsRunning() || !IsInteractable())
        return;
    Pointer::Select(&GetNode());
    focused = true;
    MoveCaret(LengthOf(text));
    Input::BeginTyping(Canvas::ScreenRect(GetNode()));
}

void InputField::EndEdit()
{
    // The flag drops first, so a listener that calls EndEdit again gets no second event. An
    // unfinished composition is thrown away.
    if (!std::exchange(focused, false))
        return;
    Input::EndTyping();
    composition.clear();
    ShowText();
    onEndEdit(std::string(text));
}

void InputField::OnClick(const PointerEvent& event)
{
    Focus();
    // During a composition the label holds more characters than the text, so a position in the
    // label would be no index into the text.
    if (focused && composition.empty())
        MoveCaret(label->Layout().NearestCaret(event.PositionIn(label->GetNode())));
}

void InputField::Refresh()
{
    if (!IsInteractable())
        EndEdit();
    ShowText();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    EndEdit();
}

void InputField::Update()
{
    if (!focused)
        return;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        Apply(keystroke);
        // Return, Escape or a listener may have ended the edit; the remaining keystrokes are
        // dropped.
        if (!focused)
            return;
    }
    if (composition != Input::Composition()) {
        composition = Input::Composition();
        MoveCaret(caretIndex);
        ShowText();
    }
}

void InputField::LateUpdate()
{
    if (!focused)
        return;
    // The caret stands behind the composition: with index 3 and 2 composed characters it shows at
    // 5.
    const Rect line = label->Layout().Caret(caretIndex + LengthOf(composition));
    // Scrolling moves the label, so it comes before the caret gets its place in the world. The
    // line is in the label's own space and stays valid.
    ScrollToShow(line);
    caret->SetSize({caret->Size().x, line.Size().y});
    caret->SetPosition(label->GetNode().ToWorld(Vec3(line.Center() - caret->LocalRect().Center(), 0)));
    caret->SetActive(std::fmod(Time::RealNow() - blinkStart, blinkPeriod) < blinkPeriod / 2);
    Input::BeginTyping(Canvas::ScreenRect(*caret));
}

void InputField::Apply(const Keystroke& keystroke)
{
    const std::string& key = keystroke.key;
    // A keystroke without a key carries finished text, which takes the composition's place.
    if (key.empty()) {
        composition.clear();
        Replace(caretIndex, caretIndex, keystroke.text);
    } else if (!composition.empty()) {
        // The keys belong to the input method until it is done.
    } else if (key == "V" && keystroke.control) {
        Replace(caretIndex, caretIndex, Clipboard::Text());
    } else if (key == "Backspace") {
        Replace(std::max(caretIndex - 1, 0), caretIndex, "");
    } else if (key == "Delete") {
        // At the end of the text, erase finds nothing to remove.
        Replace(caretIndex, caretIndex + 1, "");
    } else if (key == "Return" && multiline) {
        Replace(caretIndex, caretIndex, "\n");
    } else if (key == "Return" || key == "Escape") {
        EndEdit();
    } else {
        MoveCaret(CaretAfterKey(key));
    }
}

void InputField::Replace(int begin, int end, std::string_view typed)
{
    std::u32string value = DecodeUtf8(text).erase(begin, end - begin);
    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added, [&](char32_t code) { return IsControlCharacter(code) && !(multiline && code == '\n'); });
    // Cuts the addition to the space left: with a limit of 10 and 8 characters kept, a paste of 5
    // adds 2. A text already over the limit takes none.
    if (characterLimit > 0)
        added.resize(std::clamp(characterLimit - int(value.size()), 0, int(added.size())));

    const std::string changed = EncodeUtf8(value.insert(begin, added));
    const bool differs = std::exchange(text, changed) != changed;
    // Must precede ShowText, which inserts the composition at caretIndex: an index beyond a
    // shortened text would throw.
    MoveCaret(begin + int(added.size()));
    ShowText();
    if (differs)
        onValueChanged(changed);
}

int InputField::CaretAfterKey(std::string_view key)
{
    // May give -1 or an index past the end; MoveCaret clamps it.
    if (key == "Left" || key == "Right")
        return caretIndex + (key == "Left" ? -1 : 1);

    const TextLayout& layout = label->Layout();
    const Rect line = layout.Caret(caretIndex);
    if (key == "Home" || key == "End")
        return layout.NearestCaret({key == "Home" ? -INFINITY : INFINITY, line.Center().y});
    if (key == "Up" || key == "Down")
        return layout.NearestCaret(line.Center() + Vec2(0, key == "Up" ? line.Size().y : -line.Size().y));
    return caretIndex;
}

void InputField::MoveCaret(int index)
{
    caretIndex = std::clamp(index, 0, LengthOf(text));
    // Restarts the blink, so the caret is visible right after a move.
    blinkStart = Time::RealNow();
}

void InputField::ShowText()
{
    const std::u32string shown = DecodeUtf8(text).insert(caretIndex, DecodeUtf8(composition));
    label->SetRich(false);
    label->SetWrap(multiline);
    label->SetText(EncodeUtf8(shown));
    if (placeholder)
        placeholder->SetActive(shown.empty());
    if (!focused) {
        caret->SetActive(false);
        SetScroll(Vec2(0));
    }
}

void InputField::ScrollToShow(const Rect& caretLine)
{
    const TextLayout& layout = label->Layout();
    const Rect whole = layout.Caret(0).Union(layout.Caret(int(layout.Characters().size())));
    const Vec2 margin(caret->Size().x / 2, 0);
    const Rect area = label->GetNode().LocalRect();
    const Rect view{area.min + margin, area.max - margin};

    // The scroll is how far the label is shifted: where the view ends at 200 and the caret at 230,
    // it becomes -30. A caret already in view leaves it alone.
    Vec2 wanted = glm::min(glm::max(scroll, view.min - caretLine.min), view.max - caretLine.max);
    // No further than the text reaches, so that it comes back as it gets shorter.
    wanted = glm::clamp(wanted, glm::min(view.max - whole.max, 0.0f), glm::max(view.min - whole.min, 0.0f));
    SetScroll(multiline ? Vec2(0, wanted.y) : Vec2(wanted.x, 0));
}

void InputField::SetScroll(Vec2 value)
{
    if (scroll == value)
        return;
    Node& node = label->GetNode();
    // The position already holds the old scroll, so only the difference is added.
    node.SetAnchoredPosition(node.AnchoredPosition() + value - scroll);
    scroll = value;
}
