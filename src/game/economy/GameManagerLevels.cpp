// What follows when an industry gains levels: iron, missions, milestones and luck.

#include "game/cards/CardEffectManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/progression/ClueManager.h"
#include "game/progression/DailyMissionManager.h"
#include "game/ui/TipManager.h"

namespace {

// Carries an upgrade from the new level through to its rewards. UpgradeObjectLevel raises the
// level and any cached price, then looks for milestones among the levels gained, or takes the one
// that waits when no level is bought. A bonus goes into the multipliers first and is announced and
// reported after. The level has to rise before the other steps, since the milestone checks and the
// refund read it back from PlayerData.
void AnnounceBonus(const std::string& title, int target, float factor, int icon)
{
    const std::string message = Word("x收益提高y倍", ObjectCap::GetIndustryName(target), factor);
    TipManager::Instance().ShowNotification(title, message, icon);
}

void ReportMilestone(int id, int level)
{
    Counter::onEvent("project_levelup", {{"project_id", id}, {"project_level", level}});
}

} // namespace

bool GameManager::UpgradeObjectLevel(int id, int levelUp)
{
    const int old = PlayerData->getIndustryLevel(id), next = old + levelUp;
    industryUpgrade(id, levelUp);
    if (old > 0) {
        PlayerData->GainBudget(levelUp, "升级获取");
        DailyMissionManager::Instance().SaveDailyMissionData(GetDailyMissionTypeById(id), levelUp);
        DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::Upgrade, levelUp);
    } else {
        OnIndustryUnlocked(id);
    }

    bool tookBonus = false;
    if (levelUp > 0) {
        // Each level gained is tried, so a jump from 8 to 12 still finds a shared milestone at 10.
        // It is found just once: only the last industry to reach 10 gains that level while the
        // lowest of all is already there.
        for (int level = old + 1; level <= next; ++level)
            tookBonus |= TakeAllIndustryBonus(level);
        tookBonus |= CheckIndustryUnlock(id, old, next);
        Counter::OnLevelUp(LevelUp::project, id, next, old, levelUp);
    } else {
        tookBonus = TakeWaitingMilestone(id);
    }
    Counter::OnButtonEvent("升级", 0, RollRefund(id, levelUp) ? 1 : 0);

    if (tookBonus) {
        ReCalculatePowerAdd();
        ReCalculatePower();
        Save();
    }
    return tookBonus;
}

// Ids count from 1 and the list from 0. A price already cached grows in step with the level: with
// a costAdd of 1.1, two levels multiply it by 1.21, and 0 levels leave it alone.
void GameManager::industryUpgrade(int id, int levels)
{
    PlayerData->objectLevel.at(id - 1) += levels;
    // A price that nobody has asked for yet is worked out from the level when somebody does.
    if (BigNumber* cost = industryCost.Find(parseKey(id)))
        *cost *= BigNumber::Pow(ObjectCap::Get(id).costAdd, levels);
}

void GameManager::OnIndustryUnlocked(int id)
{
    // Relies on consecutive enumerators: industry 5 gives Unlock2 + 3. Industry 1 has no clue.
    if (id >= 2)
        ClueManager::Instance().ReachCondition(ClueType(int(ClueType::Unlock2) + id - 2));
    Counter::OnSystemUnlock(parseKey(id), "");

    const int count = ++GuideData->unlockCount;
    Save();
    // The third unlock gives UnlcokThree itself and the fifth UnlcokThree + 2; the first two meet
    // no condition.
    if (count >= 3 && count <= Config::industryCount)
        GuideManager::Instance().ReachCondition(GuideCondition(int(GuideCondition::UnlcokThree) + count - 3));
    Counter::onEvent("project_unlock", {{"project_id", id}, {"cumulative_time", int(PlayerData->inGameTime) / 60}});
}

bool GameManager::TakeWaitingMilestone(int id)
{
    DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::Advance, 1);
    ++PlayerData->levelUpTimes;
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::levelUpTimes);

    const int level = PlayerData->getIndustryLevel(id);
    const ObjectLevelAdd* milestone = ObjectCap::Get(id).NextMilestone();
    if (!milestone || milestone->proLevel > level)
        return false;
    const std::string success = Word("x成功", Word(DescriptionOf(milestone->proAddLable)));
    TakeMilestone(id, *milestone, ObjectCap::GetIndustryName(id) + success);
    // The press also frees plain milestones held up behind this one: at level 60, taking 50 lets
    // 55 follow at once.
    CheckIndustryUnlock(id, milestone->proLevel, level);
    return true;
}

// Walks upwards from the last milestone taken and stops at the first that waits for a press, so
// that none behind it is taken early. Going from 20 to 60 with plain milestones at 25 and 55 and a
// waiting one at 50 takes 25 alone.
bool GameManager::CheckIndustryUnlock(int id, int curLevel, int nextLevel)
{
    bool tookAny = false;
    for (const auto& [level, milestone] : ConfigManager::Instance().industryLevelAdd.at(id)) {
        if (level <= PlayerData->getIndustryUnlock(id))
            continue;
        if (level > nextLevel || milestone.WaitsForPress())
            break;
        if (level > curLevel) {
            TakeMilestone(id, milestone, Word("x达到y级", ObjectCap::GetIndustryName(id), level));
            tookAny = true;
        }
    }
    return tookAny;
}

void GameManager::TakeMilestone(int id, const ObjectLevelAdd& milestone, const std::string& title)
{
    UnlockIndustryLevelUp(id, milestone.proLevel);
    AnnounceBonus(title, milestone.proAddType, milestone.proAddNum, milestone.proAddType);
    ReportMilestone(id, milestone.proLevel);
}

void GameManager::UnlockIndustryLevelUp(int id, int level)
{
    const ObjectLevelAdd& milestone = ConfigManager::Instance().industryLevelAdd.at(id).at(level);
    // The bonus comes first: recording the level may find a miracle, which saves.
    powerObjectAddMultiply(milestone.proAddType, milestone.proAddNum);
    PlayerData->setIndustryUnlock(id, level);
}

bool GameManager::TakeAllIndustryBonus(int level)
{
    // A locked industry counts as level 0 and so holds back every shared milestone.
    if (!ConfigManager::Instance().AllLevelUps.contains(level) || std::ranges::min(PlayerData->objectLevel) < level)
        return false;
    const AllLevelUp& bonus = UnlockAllLevelUp(level);
    AnnounceBonus(Word("全部产业达到x级", level), bonus.targetIndustry, bonus.addNum, 0);
    ReportMilestone(0, level);
    return true;
}

const AllLevelUp& GameManager::UnlockAllLevelUp(int level)
{
    const AllLevelUp& bonus = ConfigManager::Instance().AllLevelUps.at(level);
    PlayerData->allLevelUpUnlock.push_back(level);
    powerObjectAddMultiply(bonus.targetIndustry, bonus.addNum);
    return bonus;
}

// Each level just bought has a giant's chance of paying back the price of the next one.
bool GameManager::RollRefund(int id, int levels)
{
    // Each hit pays the same price: the levels are already added, so getUpgradePower gives the
    // step after them. Two hits on the way from 10 to 20 pay twice the price of level 21.
    BigNumber refund;
    for (int i = 0; i < levels; ++i)
        if (CardEffectManager::Instance().getCardUpgradeRandom(id))
            refund += ObjectCap::Get(id).getUpgradePower();
    if (refund.IsZero())
        return false;
    Utils::ShowLuckyPopups(Word("此次升级共节省x", Utils::GetNumberString(refund)),
                           CardUtils::GetEffectGiantId(EffectType::FreeIndustryUpgrade), 1, false);
    GetPower(refund);
    return true;
}
