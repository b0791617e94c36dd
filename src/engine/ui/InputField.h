#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

class Text;
struct Keystroke;

// A box to type in. `label` shows what was typed, literally, and is moved to keep the caret in view, so its parent
// should have a Clip. `caret` is a thin picture, and the optional `placeholder` shows while there is no text.
class InputField : public Control {
public:
    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return text; }
    // Follows the same rules as typing: the limit holds and control characters are dropped.
    void SetText(std::string_view value);

    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();
    // In code points.
    int CaretIndex() const { return caretIndex; }

    void OnClick(const PointerEvent& event) override;
    void OnDeselect() override { EndEdit(); }

    Ref<Text> label, placeholder;
    Ref<Node> caret;
    // In code points; 0 is no limit.
    int characterLimit = 0;
    // Return starts a new line, instead of ending the edit.
    bool multiline = false;

    Event<const std::string&> onValueChanged;
    // Whenever it loses the focus.
    Event<const std::string&> onEndEdit;

protected:
    void Refresh() override;
    void OnDisable() override;

private:
    void Update() override;
    void LateUpdate() override;

    void Apply(const Keystroke& keystroke);
    // Puts what is allowed of `typed` in place of a range of code points, and the caret after it.
    void Replace(int begin, int end, std::string_view typed);
    int CaretAfterKey(std::string_view key);
    void MoveCaret(int index);
    void ShowText();
    void ScrollToShow(const Rect& caretLine);
    void SetScroll(Vec2 value);

    std::string text, composition;
    int caretIndex = 0;
    bool focused = false;
    double blinkStart = 0;
    Vec2 scroll{0};
};
