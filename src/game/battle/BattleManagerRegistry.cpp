/*
 * Keeps the lists of the living, decides the fight from them and answers questions about the two
 * camps. Registering a soldier lists it and hooks its death to OnSoldierDead, which takes it off
 * again and ends the battle once a side is empty. The ratios, the group search and the layer
 * setters read the same lists, so they depend on each soldier being listed once, under its own
 * camp.
 */
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/units/BaseSoldier.h"

namespace {

// The caller picks the stat: Health for the full amount, CurHealth for what is left. The dead are
// skipped because one may still be listed until its callback has run.
float SumOfLiving(const BattleManager::SoldierList& soldiers, float SoldierProperty::*stat)
{
    float sum = 0;
    for (const Ref<BaseSoldier>& soldier : soldiers)
        if (!soldier->isDead())
            sum += (*soldier->soldierProperty).*stat;
    return sum;
}

// An empty whole gives 0 instead of a division by zero; 300 of 1200 gives 0.25.
float Share(float part, float whole)
{
    return whole > 0 ? part / whole : 0;
}

} // namespace

// Rebuilds the lists from the groups at hand. battleUI must be set by then, as each soldier gets
// its health bar there.
void BattleManager::RegisterSoldider()
{
    pcTotalSoldiers.clear();
    aiTotalSoldiers.clear();
    pcBattleSoldierTypes.clear();
    aiBattleSoldierTypes.clear();
    for (const auto* groups : {&pcSoldierGroups, &aiSoldGroups})
        for (const Ref<SoldierGroup>& group : *groups)
            for (const Ref<BaseSoldier>& soldier : group->soldiers) {
                battleUI->RegisterHealthBar(*soldier);
                RegisterSoldider(group->groupCamp, *soldier);
                if (group->groupCamp == BattleCamp::PC)
                    ++pcBattleSoldierCounts[soldier->soldierType];
            }
}

void BattleManager::RegisterSoldider(BattleCamp camp, BaseSoldier& soldier)
{
    SoldierList& living = camp == BattleCamp::PC ? pcTotalSoldiers : aiTotalSoldiers;
    // A second entry would count the soldier's health twice in the sums.
    if (std::find(living.begin(), living.end(), &soldier) != living.end())
        return;
    living.emplace_back(soldier);
    soldier.onDeadCB =
        WhileAlive(this, [this](bool switchDead, BaseSoldier& dead) { OnSoldierDead(switchDead, dead); });

    if (camp == BattleCamp::AI)
        aiBattleSoldierTypes[soldier.soldierGroupType] = soldier.soldierType;
    else if (std::ranges::count(pcBattleSoldierTypes, soldier.soldierType) == 0)
        pcBattleSoldierTypes.push_back(soldier.soldierType);
}

void BattleManager::OnSoldierDead(bool, BaseSoldier& soldier)
{
    // The soldier's own camp picks the list, so it must match the camp it was registered under.
    // Otherwise it would stay listed and its side would never become empty.
    const bool isPlayers = soldier.soldierCamp == BattleCamp::PC;
    std::erase(isPlayers ? pcTotalSoldiers : aiTotalSoldiers, &soldier);
    if (isPlayers && CountDownPCSoldier(soldier) == 0 && onSoldierDieCountdown)
        onSoldierDieCountdown(soldier.soldierType, 0);
    // Deaths outside the fight still update the lists and counts, but decide nothing.
    if (!InBattle)
        return;
    // The enemy's list is checked first, so if both are empty the player wins.
    if (aiTotalSoldiers.empty()) {
        EndBattle();
        onBattleWin();
    } else if (pcTotalSoldiers.empty()) {
        EndBattle();
        onBattleLose();
    }
}

// Answers how many of the kind are left. Three of a kind give 2, 1 and 0, and the last makes
// OnSoldierDead call onSoldierDieCountdown. A kind without a count gives 0 as well.
int BattleManager::CountDownPCSoldier(const BaseSoldier& soldier)
{
    int* count = pcBattleSoldierCounts.Find(soldier.soldierType);
    return count ? --*count : 0;
}

bool BattleManager::ContainHostilitySoldierGroup(BattleCamp camp, SoldierGroupType group, bool isDead) const
{
    // OnSoldierDead drops the fallen, so asking for the dead finds just those that are still
    // listed.
    return std::ranges::any_of(GetHostilitySoldiers(camp), [&](const Ref<BaseSoldier>& soldier) {
        return soldier->soldierGroupType == group && soldier->isDead() == isDead;
    });
}

// Uses full health, so wounds do not move it, but deaths do: 600 against 200 gives 0.75, and 600
// against nobody gives 1.
float BattleManager::GetPowrtRatio() const
{
    const float players = SumOfLiving(pcTotalSoldiers, &SoldierProperty::Health);
    return Share(players, players + SumOfLiving(aiTotalSoldiers, &SoldierProperty::Health));
}

float BattleManager::GetPCHpRatio() const
{
    // Unlike GetPowrtRatio this follows wounds: 250 left of a starting 1000 gives 0.25.
    // PCTotalHealth must hold the starting sum by then.
    return Share(SumOfLiving(pcTotalSoldiers, &SoldierProperty::CurHealth), PCTotalHealth);
}

float BattleManager::GetAIHpRatio() const
{
    return Share(SumOfLiving(aiTotalSoldiers, &SoldierProperty::CurHealth), AITotalHealth);
}

void BattleManager::SetPCSoldierLayer(std::string_view layer) const
{
    for (const Ref<BaseSoldier>& soldier : pcTotalSoldiers)
        soldier->SetLayer(layer);
}

void BattleManager::SetAISoldierLayer(std::string_view layer) const
{
    for (const Ref<BaseSoldier>& soldier : aiTotalSoldiers)
        soldier->SetLayer(layer);
}
