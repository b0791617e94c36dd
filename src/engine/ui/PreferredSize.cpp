#include "engine/ui/PreferredSize.h"

void PreferredSize::NotifyPreferredSizeChanged(Node&) {}
