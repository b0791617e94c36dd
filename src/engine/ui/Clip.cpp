/*
 * Only registers the clip; DrawList does the cutting when it meets one.
 */
#include "engine/ui/Clip.h"

REGISTER_COMPONENT(Clip);
