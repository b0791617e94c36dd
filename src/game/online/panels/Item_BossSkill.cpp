/*
 * Shows one boss skill's icon and, on a tap, asks the open boss panel to display the details.
 */
#include "game/online/panels/Item_BossSkill.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/online/panels/UI_Boss.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(Item_BossSkill);

void Item_BossSkill::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(imgSkill, detailPos);
}

void Item_BossSkill::SetUp(const WorldBossConfig::SkillInfo& skillInfo)
{
    // The copy lets a later tap read the skill without relying on the caller's object.
    _skillInfo = skillInfo;
    if (_skillInfo.skillIcon)
        imgSkill->SetSprite(_skillInfo.skillIcon);
    GetNode().Get<Button>()->onClick.Set(this, [this] {
        if (const Ref<UI_Boss> boss = UIMgr::Find<UI_Boss>())
            boss->showDetail(*this, _skillInfo);
    });
}
