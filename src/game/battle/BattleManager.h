#pragma once

#include "game/core/MonoSingleton.h"
#include "game/units/SoldierType.h"

class BaseSoldier;

// Keeps the two camps of a battle.
class BattleManager : public MonoSingleton<BattleManager> {
public:
    using SoldierList = std::vector<Ref<BaseSoldier>>;

    // Lists the soldier until it dies. One that is listed already is ignored.
    void RegisterSoldider(BattleCamp camp, BaseSoldier& soldier);
    // The enemies of `camp`.
    const SoldierList& GetHostilitySoldiers(BattleCamp camp) const
    {
        return camp == BattleCamp::AI ? pcTotalSoldiers : aiTotalSoldiers;
    }

    // The living, in the order of their registration.
    SoldierList pcTotalSoldiers, aiTotalSoldiers;
    bool InBattle = false;

private:
    void OnSoldierDead(bool switchDead, BaseSoldier& soldier);
};
