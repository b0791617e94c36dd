#include "game/online/panels/UI_World.h"

#include "engine/ui/Button.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/panels/UI_Miracle.h"
#include "game/online/panels/UI_Arena.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_World);

void UI_World::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnMiracle, btnArena, RedPoint_Miracle, closedCard);
}

void UI_World::OnCreate()
{
    btnMiracle->onClick.Add(this, [] { UIMgr::Open<UI_Miracle>(); });
    btnArena->onClick.Add(this, &UI_World::OnArenaButtonDown);
}

void UI_World::OnView()
{
    UIBase::OnView();
    const Config& config = Config::Get();
    btnArena->SetActive(config.unlockAll || WarData::Get().curWarLevel >= config.unlockArenaCondition);
    closedCard->SetActive(!btnArena->IsActive());
    RefreshMiraclePoint();
}

void UI_World::RefreshMiraclePoint()
{
    RedPoint_Miracle->SetActive(!PlayerData::Get().unlockEquipDic.empty());
}

void UI_World::OnArenaButtonDown()
{
    UI_Arena::Open();
}
