#pragma once

#include "engine/scene/Component.h"

class Image;

// A white flash over the whole screen, in real time. Its node starts hidden.
class UI_BeginWhite : public Component {
public:
    void Fields(FieldList& fields) override;
    // It is brightest half way.
    void Begin(float seconds);
    void End() { SetActive(false); }

private:
    void Update() override;

    Ref<Image> image;
    double s_time = 0;
    float totalTime = 0;
};
