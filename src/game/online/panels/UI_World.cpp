#include "game/online/panels/UI_World.h"

#include "engine/ui/Button.h"
#include "game/data/PlayerData.h"
#include "game/economy/panels/UI_Miracle.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_World);

void UI_World::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnMiracle, RedPoint_Miracle);
}

void UI_World::OnCreate()
{
    btnMiracle->onClick.Add(this, [] { UIMgr::Open<UI_Miracle>(); });
}

void UI_World::OnView()
{
    UIBase::OnView();
    RefreshMiraclePoint();
}

void UI_World::RefreshMiraclePoint()
{
    RedPoint_Miracle->SetActive(!PlayerData::Get().unlockEquipDic.empty());
}
