/*
 * Passes a change of preferred size on to the layout system.
 */
#include "engine/ui/PreferredSize.h"

#include "engine/ui/Layout.h"

void PreferredSize::NotifyPreferredSizeChanged(Node& node)
{
    Layout::Invalidate(node);
}
