#pragma once

#include "engine/scene/Component.h"

class SceneList;

// Something that shows in the 3D world, to the cameras whose mask holds its node's layer.
class Visual : public Component {
public:
    // Called only when a frame is drawn, once for each such camera.
    virtual void AddTo(SceneList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
