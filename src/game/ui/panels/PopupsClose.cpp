/*
 * Makes the whole node a button that hides it, and shields the content with a button of its own.
 */
#include "game/ui/panels/PopupsClose.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(PopupsClose);

void PopupsClose::OnCreate()
{
    Button& background = GetNode().GetOrAdd<Button>();
    background.SetTransition(ButtonTransition::None);
    background.onClick.Add(this, [this] { SetActive(false); });

    // The node needs at least one child.
    Node& content = GetNode().Child(0);
    // A button without a handler takes the taps that would otherwise reach the background.
    if (!content.Peek<Button>())
        content.Add<Button>().SetTransition(ButtonTransition::None);
}
