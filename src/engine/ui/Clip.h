#pragma once

#include "engine/scene/Component.h"

// Cuts its node's descendants off at the node's rectangle, for the eye and the pointer alike. A node that is turned
// clips to the upright rectangle around it.
class Clip : public Component {};
