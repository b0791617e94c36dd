/*
 * Rebuilds its list from the player's data and the configuration whenever it is shown or
 * refreshed. On leaving, it has the world view, if there is one, refresh its miracle point, as the
 * player may have activated something here.
 */
#include "game/economy/panels/UI_Miracle.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/panels/EquipmentItem.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Miracle);

void UI_Miracle::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(Content, Back);
}

void UI_Miracle::OnCreate()
{
    Back->onClick.Add(this, [this] { Close(false); });
}

void UI_Miracle::OnView()
{
    UIBase::OnView();
    RefreshUI();
    // The list has to be filled before it is scrolled, since the position is relative to its
    // length.
    Content->GetInParents<ScrollView>()->SetNormalizedPosition(Vertical, 1);
}

void UI_Miracle::OnDisView()
{
    UIBase::OnDisView();
    if (const Ref<UI_World> world = UIMgr::Find<UI_World>())
        world->RefreshMiraclePoint();
}

void UI_Miracle::RefreshUI()
{
    const auto& miracles = ConfigManager::Instance().Equipments;
    const EquipmentManager& manager = EquipmentManager::Instance();
    const PlayerData& player = PlayerData::Get();

    Content->DestroyChildren();
    // The order of the two lists is the order on screen. Ids that the configuration does not know
    // are skipped.
    for (const std::vector<int>* ids : {&player.unlockEquipDic, &player.equipmentDic})
        for (const int id : *ids)
            if (const Equipment* miracle = miracles.Find(id))
                EquipmentItem::Take(*Content).SetUpEquip(*miracle);
    for (const auto& [id, miracle] : miracles)
        if (!manager.hasGainEquip(id) && !manager.hasActivateEquip(id))
            EquipmentItem::Take(*Content).SetUpEquip(miracle);
}
