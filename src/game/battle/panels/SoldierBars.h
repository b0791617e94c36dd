#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BaseSoldier;
class Camera;
class Image;

struct UI_HealthBar {
    Ref<Node> rectTransform;
    Ref<Image> fillImage;
};

// The small health bars over the soldiers' heads. They are children of its node, and are used again once released.
class SoldierBars : public Component {
public:
    void Fields(FieldList& fields) override;
    void RegisterHealthBar(BaseSoldier& soldier);
    // Moves and fills the bars, and releases those of the dead.
    void Follow(const Camera& camera);

private:
    Ref<Node> healthBarTemp;
    Color pcHpBarColor, aiHpBarColor;
    std::vector<std::pair<Ref<BaseSoldier>, UI_HealthBar>> healthBarMap;
    std::vector<UI_HealthBar> healthCache;
};
