#pragma once

#include "engine/scene/Templates.h"

class Text;
struct ObjectLevelAdd;

// One coming milestone of an industry.
class EffectItem : public Component {
public:
    void Fields(FieldList& fields) override;
    void SetUpIndustry(int id, const ObjectLevelAdd& levelAdd);

    Ref<Text> TextLevel, TextEffectItem;
    // Marks a milestone that has to be pressed.
    Ref<Node> EffectIcon;
};

// A tab for each industry, over the coming milestones of the chosen one.
class IndustryPage : public Component {
public:
    void Fields(FieldList& fields) override;
    void SwitchIndustry(int capId);
    void RefreshLevel();

private:
    void OnCreate() override;
    void InitIndustry();

    TemplatePath IndustryItem, EffectItem;
    Ref<Node> IndustryGroup, EffectContent;
};
