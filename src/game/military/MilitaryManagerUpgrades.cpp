// Training and evolving the military types, and what the giants add to that.

#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Balance.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/UI_Military.h"
#include "game/ui/UIMgr.h"

namespace {

// Calls back once for each time that an entry of this kind names the type.
template <class Visit>
void ForEachBonus(EffectType kind, int type, Visit visit)
{
    for (const AdditionData& bonus : CardManager::Instance().Additions(kind))
        for (const int target : bonus.fixedCoe)
            if (target == type)
                visit(bonus);
}

// The optional tells no bonus from bonuses that add up to 0, because the extra from CardUtils goes
// only to a type that some bonus names. With bonuses of 0.1 and 0.05 and an extra of 0.02 the
// chance is 0.17; without a bonus it is 0, not 0.02.
double ChanceOf(EffectType kind, int type)
{
    std::optional<double> chance;
    ForEachBonus(kind, type, [&](const AdditionData& bonus) { chance = chance.value_or(0) + float(bonus.coe1); });
    return chance ? *chance + CardUtils::GetAdditionProbCoe() : 0;
}

} // namespace

bool MilitaryManager::IsMaxLevel(int type) const
{
    const EachSoldierConfig_CSV* row = FirstOfType(type);
    // A type without soldiers is not at its maximum, which also stops Evolve for it.
    return row && GetSoliderCurLevelById(row->id) >= row->maxLevel;
}

bool MilitaryManager::IsReachEpoch(int type)
{
    return GetTypeEpoch(type) < PlayerData::Get().epoch;
}

bool MilitaryManager::BudgetEnough(int type) const
{
    const int price = GetSoldierBudgetByType(type);
    // A price of -1 means that the type has no soldiers. It must be turned down here, or every
    // budget would cover it.
    return price >= 0 && PlayerData::Get().budget >= price;
}

bool MilitaryManager::ReachUpgradeCondition(int type) const
{
    const int level = GetSoldierLevelByType(type);
    // Conditions bind only at exactly the level they name, and all of those must hold. If type 1
    // at level 49 needs type 2 at level 40, it waits there until type 2 has caught up; at a level
    // without conditions it passes.
    for (const SoldierUpgradeConfig_CSV& condition : soldierUpgradeConditionList)
        if (condition.curSoldierType == type && condition.curSoldierLevel == level &&
            GetSoldierLevelByType(condition.targetSoldierType) < condition.targetSoldierLevel)
            return false;
    return true;
}

std::string MilitaryManager::GetSoldierUpgradeConditionSignStr(int type) const
{
    const int level = GetSoldierLevelByType(type);
    // Names the first condition set for the current level, without asking whether it is met. The
    // text is empty when there is none.
    for (const SoldierUpgradeConfig_CSV& condition : soldierUpgradeConditionList) {
        if (condition.curSoldierType != type || condition.curSoldierLevel != level)
            continue;
        const std::string_view name = GetSoldierNameByType(condition.targetSoldierType);
        return Word("请将x升到y级", name.empty() ? std::string() : Word(name), condition.targetSoldierLevel);
    }
    return {};
}

float MilitaryManager::GetUpgradeConsumeReducePercent(int type)
{
    float reduction = 0;
    ForEachBonus(EffectType::SoldierUpgradeCost, type,
                 [&](const AdditionData& bonus) { reduction += float(bonus.coe1); });
    return reduction;
}

int MilitaryManager::GetReducedBudgetByType(int type) const
{
    // Reductions add up, and a total above 1 makes the price 0, not negative. Fractions round up:
    // 101 less a quarter is 75.75, so 76 is charged.
    const float share = std::max(0.0f, 1 - GetUpgradeConsumeReducePercent(type));
    return int(std::ceil(share * float(GetSoldierBudgetByType(type))));
}

double MilitaryManager::GetUpgradeFreeProb(int type)
{
    return ChanceOf(EffectType::FreeSoldierUpgrade, type);
}

double MilitaryManager::GetUpgradeMultProb(int type)
{
    return ChanceOf(EffectType::ExtraSoldierLevels, type);
}

int MilitaryManager::GetUpgradeExtraLevel(int type)
{
    // The same bonuses give the chance in coe1 and the number of levels in coe2.
    int levels = 0;
    ForEachBonus(EffectType::ExtraSoldierLevels, type, [&](const AdditionData& bonus) { levels += int(bonus.coe2); });
    return levels;
}

bool MilitaryManager::LevelUpgrade(int type, bool isFree, int extraLevel)
{
    static constexpr std::string_view method = "兵种升级消耗";
    const EachSoldierConfig_CSV* first = FirstOfType(type);
    if (!first)
        return false;
    // Both are read before the levels change, since the price depends on the current level.
    const int price = GetReducedBudgetByType(type), before = GetSoliderCurLevelById(first->id);
    if (!isFree && !BalanceAllows(PlayerData::Get().budget, price, false, "iron", method))
        return false;
    // If the extra levels do not all fit, none is given. From 47 with a maximum of 50, two extra
    // levels lead to 50, but three would lead to 51, so the type only reaches 48.
    const int after = before + (before + extraLevel + 1 > first->maxLevel ? 1 : extraLevel + 1);
    // Every soldier of the type in this epoch gets the same level, which FirstOfType relies on
    // when it lets one row answer for the type.
    for (const auto& [id, row] : soldierConfigDict)
        if (row.type == type && row.epoch == first->epoch)
            MilitaryData::Get().soldierLevelDict[id] = after;
    ++PlayerData::Get().armsUpgradeCount;
    // This saves, so it comes after the levels: the price must not reach the disk without them.
    if (!isFree)
        PlayerData::Get().ConsumeBudget(price, method);

    EquipmentManager::Instance().CheckUnlockByType(UnLockType::powerNum);
    Counter::onEvent("solider_levelup", {{"solider_type", type}, {"solider_level", after}});
    Counter::OnLevelUp(LevelUp::soldier, type, after, before, 1);
    // A free training has not gone through ConsumeBudget, so its levels are saved here.
    GameManager::Save();
    RefreshRedPoint();
    return true;
}

void MilitaryManager::Evolve(int type)
{
    if (!IsMaxLevel(type) || !IsReachEpoch(type) || GetTypeEpoch(type) >= GetTotalEpoch())
        return;
    // Only the type's epoch moves. Its level is from now on that of the next epoch's soldiers,
    // which Init started at that epoch's first level, for instance 50 in epoch 2; the earlier
    // soldiers keep theirs.
    ++MilitaryData::Get().soldierTypeEpochDict.at(std::to_string(type));
    GameManager::Save();
}

bool MilitaryManager::CanAct(int type) const
{
    // Stopping at an empty table also keeps FirstOfType from logging a warning on every frame.
    // Types 3 and 4 stay shut during the player's first epoch.
    if (soldierConfigDict.empty() || (type > 2 && PlayerData::Get().epoch == 1))
        return false;
    // At the maximum level only evolving is left, so iron and conditions no longer matter.
    return IsMaxLevel(type) ? IsReachEpoch(type) : BudgetEnough(type) && ReachUpgradeCondition(type);
}

bool MilitaryManager::HaveCanUpgrade() const
{
    for (int type = 1; type <= typeCount; ++type)
        if (CanAct(type))
            return true;
    return false;
}

void MilitaryManager::RefreshRedPoint() const
{
    // Levels can change while the military screen does not exist, and then there is nothing to
    // refresh.
    if (const Ref<UI_Military> screen = UIMgr::Exists() ? UIMgr::Find<UI_Military>() : nullptr)
        screen->RefreshRedPoints();
}
