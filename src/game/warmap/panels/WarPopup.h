#pragma once

#include "engine/scene/Component.h"

class Button;

// What the war map's popups share. Each is a child of the War tab that is shown by activating it: it comes to the
// front, over the bottom bar, which its shade blocks, and its first child pops in. A close button hides it.
class WarPopup : public Component {
public:
    void Fields(FieldList& fields) override;

    // Hides it, and the main screen's shade if it shows that.
    void OnCloseButtonDown();

    // Optional.
    Ref<Button> close_btn;

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Whether showing and closing it also show and hide the main screen's shade.
    virtual bool ShadesMain() const { return true; }
};
