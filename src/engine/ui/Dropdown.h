#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

class Text;

// Chooses one of several texts. A click opens a copy of its hidden child `list` above everything else, in which `item`
// is repeated for each option. The item is a Toggle or a Button with a text, and lies in a layout group.
class Dropdown : public Control {
public:
    void Fields(FieldList& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    // The index of the chosen option.
    int GetValue() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return overlay.IsAlive(); }
    void Open();
    void Close();

    void OnClick(const PointerEvent&) override { Open(); }

    Event<int> onValueChanged;

protected:
    void Refresh() override;
    void OnDisable() override;

private:
    void AddItem(const Node& pattern, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Node> list, item;
    Ref<Node> overlay;
};
