#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class UI_2DEffect;

// The Develop view: a row for each industry, and the effects that the rows share.
class UI_Object : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void RefreshUI() override;

    // Plays the unlock and evolution effect at a point of the world.
    void ShowUIEffect(Vec3 target);
    UI_2DEffect& GetUIEnvotionEffect() const { return *UIEffect; }
    void ShowUpgradeEffect(const Node& target);
    void ReStore();

    Ref<Node> Content;

private:
    void OnCreate() override;

    TemplatePath ObjectPrefab;
    Ref<UI_2DEffect> UIEffect, UI_UpgradeEffect;
};
