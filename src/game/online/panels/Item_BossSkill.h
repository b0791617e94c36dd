#pragma once

#include "game/online/WorldBossConfig.h"

class Image;

// One of the boss's skills on its panel: a tap shows what it does.
class Item_BossSkill : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUp(const WorldBossConfig::SkillInfo& skillInfo);

    Ref<Image> imgSkill;
    // Where its detail opens.
    Ref<Node> detailPos;

private:
    WorldBossConfig::SkillInfo _skillInfo;
};
