/*
 * Rebuilds one row per entry of CardManager's groupDict, in that container's order, whenever the
 * page is enabled, so a group activated meanwhile shows correctly.
 */
#include "game/cards/panels/UI_GiantGroup.h"

#include "engine/ui/ScrollView.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_GiantGroupItem.h"

REGISTER_COMPONENT(UI_GiantGroup);

void UI_GiantGroup::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(groupScroll, giantGroup_Content, giantGroupItem_go);
}

void UI_GiantGroup::Refresh()
{
    giantGroup_Content->DestroyChildren();
    for (const auto& [id, group] : CardManager::Instance().groupDict) {
        Node& row = giantGroupItem_go->Clone(giantGroup_Content.Get());
        row.Get<UI_GiantGroupItem>()->SetGroup(id, CardUtils::IsActivateGroup(id));
        row.SetActive(true);
    }
    // The rows are new, so the earlier scroll position is not kept.
    groupScroll->SetNormalizedPosition(Vertical, 1);
}
