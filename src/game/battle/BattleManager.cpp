#include "game/battle/BattleManager.h"

#include "game/units/BaseSoldier.h"

void BattleManager::RegisterSoldider(BattleCamp camp, BaseSoldier& soldier)
{
    SoldierList& living = camp == BattleCamp::PC ? pcTotalSoldiers : aiTotalSoldiers;
    if (std::find(living.begin(), living.end(), &soldier) != living.end())
        return;
    living.emplace_back(soldier);
    soldier.onDeadCB =
        WhileAlive(this, [this](bool switchDead, BaseSoldier& dead) { OnSoldierDead(switchDead, dead); });
}

void BattleManager::OnSoldierDead(bool, BaseSoldier& soldier)
{
    std::erase(soldier.soldierCamp == BattleCamp::PC ? pcTotalSoldiers : aiTotalSoldiers, &soldier);
}
