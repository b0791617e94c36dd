#pragma once

#include "engine/scene/Component.h"

// Hides its node when the background is tapped. Taps on the first child, which is the content, do nothing.
class PopupsClose : public Component {
protected:
    void OnCreate() override;
};
