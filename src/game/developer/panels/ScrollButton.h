#pragma once

#include "engine/ui/Button.h"

class ScrollView;

// Scrolls a view in every frame for as long as it is held.
class ScrollButton : public Button {
public:
    void Fields(FieldList& fields) override;

private:
    void Update() override;

    Ref<ScrollView> view;
    // Towards the right and the top, as a share of the canvas's width.
    Vec2 step{0};
};
