/*
 * Fills a group's row with its texts, its locked or unlocked frame and one cell per member.
 */
#include "game/cards/panels/UI_GiantGroupItem.h"

#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_GiantItem.h"
#include "game/core/LocalizationHelper.h"

REGISTER_COMPONENT(UI_GiantGroupItem);

void UI_GiantGroupItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(content, giantItem_go, frame_lock, frame_unlock, name_txt, effectDes_txt, isActivate_txt);
}

void UI_GiantGroupItem::SetGroup(const std::string& id, bool isActivate)
{
    // at() throws for an id that groupDict does not hold.
    const GroupConfig& group = CardManager::Instance().groupDict.at(id);
    frame_lock->SetActive(!isActivate);
    frame_unlock->SetActive(isActivate);
    name_txt->SetText(Word(group.name));
    effectDes_txt->SetText(CardUtils::GetEffectDes(group.effectId, group.effectStar, group.fixedCoe, false));
    isActivate_txt->SetText(fmt::format("<color={}>{}</color>", isActivate ? "#000000" : "#FFFFFF",
                                        Word(isActivate ? "已激活" : "未激活")));

    // Cells are added without removing earlier ones, so a second call would show each member
    // twice.
    for (const std::string& member : group.giantGroupId) {
        Node& cell = giantItem_go->Clone(content.Get());
        // Compares addresses, not ids, so only the final entry counts as last; the loop must
        // therefore bind by reference. Of three members, the first two show add_img.
        cell.Get<UI_GiantItem>()->SetCard(member, CardUtils::OwnGiant(member), &member == &group.giantGroupId.back(),
                                          false);
        cell.SetActive(true);
    }
}
