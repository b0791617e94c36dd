#pragma once

#include "engine/scene/Component.h"

class BaseSoldier;
class Image;

// Hangs over a boss's bomb, and shows its fuse and its health.
class UI_BombHint : public Component {
public:
    void Fields(FieldList& fields) override;
    // It stays hidden until Begin.
    void SetInfo(BaseSoldier& bomb, float seconds);
    void Begin() { SetActive(true); }
    void Dispose() { SetActive(false); }

private:
    void LateUpdate() override;

    Ref<Image> cdFill, hpFill;
    Ref<BaseSoldier> host;
    float countTime = 0, timer = 0;
};
