#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

// A control that a click turns on and off. It shows the nodes listed in `whileOn` or those in `whileOff`.
class Toggle : public Control {
public:
    void Fields(FieldList& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Switch(value, true); }
    void SetOnWithoutNotify(bool value) { Switch(value, false); }

    void OnClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

protected:
    void Refresh() override;

private:
    void Switch(bool value, bool notify);

    bool isOn = false;
    std::vector<Ref<Node>> whileOn, whileOff;
};

// Lets only one of the toggles below its node be on.
class ToggleGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    // Whether a click may turn off the one that is on.
    bool allowNone = false;
};
