#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// The boss's health as bands that empty one after another, with a count of those emptied in the whole battle.
class UI_WorldBossBar : public Component {
public:
    void Fields(FieldList& fields) override;
    // Begins a stage. `steps` are its bands, the first to be emptied first.
    void SetSetp(int stepIndex, float total, std::vector<float> steps);
    void SetCurAmount(float amount);
    void SetFill(int index, float fill);
    void SetFillImage(int index);

private:
    void Update() override;

    std::vector<Ref<Image>> fillImages;
    Ref<Text> box;
    Ref<Node> boxEffect;
    std::vector<float> StepAmounts;
    float TotalAmount = 0;
    // What the count is while the stage's first band lasts.
    int earlierBands = 0;
    int curImageIndex = -1;
};
