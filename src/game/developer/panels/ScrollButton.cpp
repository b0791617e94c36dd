/*
 * Moves the normalized position of a view while the button is pressed.
 */
#include "game/developer/panels/ScrollButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENT(ScrollButton);

void ScrollButton::Fields(FieldList& fields)
{
    Button::Fields(fields);
    FIELDS(view, step);
}

void ScrollButton::Update()
{
    if (!IsPressed())
        return;
    // The floor of 1 avoids dividing by zero when the content fits. With an overhang of 2000,
    // moving 10 units adds 0.005.
    const Vec2 overhang = glm::max(view->Content().Size() - view->Viewport().Size(), 1.0f);
    view->SetNormalizedPosition(
        glm::clamp(view->NormalizedPosition() + step * Canvas::Size().x / overhang, 0.0f, 1.0f));
}
