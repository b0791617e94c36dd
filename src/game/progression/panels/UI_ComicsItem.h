#pragma once

#include "engine/base/Enumeration.h"
#include "engine/scene/Component.h"

// At once; fading in from nothing; at once, and turning from then on.
ENUMERATION(ComicsPlayType, (Active, 0), (FadeOut, 1), (TweenRotate, 2));

// One picture or caption of a comic's page, with all that lies below its node. The page hides it until its time.
class UI_ComicsItem : public Component {
public:
    using PlayType = ComicsPlayType;

    void Fields(FieldList& fields) override;
    void Play();

    PlayType playType = PlayType::Active;
    float fadeOutTime = 0;
    // Degrees a second.
    float tweenRotateSpeed = 0;

private:
    void Update() override;
};
