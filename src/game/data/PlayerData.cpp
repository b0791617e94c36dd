/*
 * Carries out the operations on the main record: currencies, industry unlocks, revolutions and the
 * turn to a new epoch. A currency change is checked, applied and saved before the screen is told
 * and the change is reported. Several revolution getters work on live values in GameManager and
 * fill them in on first use, with zero or one marking a value not yet set.
 */
#include "game/data/PlayerData.h"

#include "engine/base/Strings.h"
#include "game/cards/CardEffectManager.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Balance.h"
#include "game/data/Config.h"
#include "game/data/MainMissionData.h"
#include "game/data/SavedTime.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/military/MilitaryManager.h"
#include "protocol/ActivityRecords.h"

namespace {

// The keys of objectUnlockState, at index id - 1. Entries stored under a name would no longer be
// found if that name changed here.
constexpr const char* industryNames[Config::industryCount] = {"Population", "Agriculture", "Industry", "Traffic",
                                                              "Energy",     "Politics",    "Medical",  "Entertainment",
                                                              "Culture",    "Research"};

// The industries that wait for the first and the second war level.
constexpr int cultureId = 9, researchId = 10;

} // namespace

void PlayerData::GainDiaond(int amount, std::string_view method)
{
    ChangeDiamond(amount, true, method);
}

void PlayerData::ConsumeDiamond(int amount, std::string_view method)
{
    ChangeDiamond(amount, false, method);
}

bool PlayerData::ConsumeDiamonds(int amount, std::string_view method)
{
    // Tested before ChangeDiamond, whose own check would log the shortage. A negative amount
    // passes this line and is left to that check.
    if (diamond < amount)
        return false;
    return ChangeDiamond(amount, false, method);
}

bool PlayerData::ChangeDiamond(int amount, bool add, std::string_view method)
{
    if (!BalanceAllows(diamond, amount, add, "diamonds", method))
        return false;
    diamond += add ? amount : -amount;
    GameManager::Save();
    GameManager::Instance().OnDiamondChangeCb(diamond);
    Counter::OnDiamondChange(amount, add, method);
    return true;
}

void PlayerData::GainBudget(int amount, std::string_view method)
{
    if (!BalanceAllows(budget, amount, true, "iron", method))
        return;
    budget += amount;
    if (method == "升级获取") {
        const int extra = amount * CardEffectManager::Instance().getMoreIron();
        // The bonus is checked on its own, against a budget that already holds the base amount. If
        // it is refused, the base gain stays.
        if (BalanceAllows(budget, extra, true, "iron", method))
            budget += extra;
        if (extra > 0)
            Utils::ShowLuckyPopups(Format(LocalizationHelper::GetWord("额外获取x铁块"), amount), "25", 2, false);
    }
    GameManager::Save();
    MilitaryManager::Instance().RefreshRedPoint();
    GameManager::Instance().OnBudgetChangeCb(budget, true);
    Counter::OnBudgetChange(amount, true, method);
}

bool PlayerData::ConsumeBudget(int amount, std::string_view method)
{
    if (!BalanceAllows(budget, amount, false, "iron", method))
        return false;
    budget -= amount;
    GameManager::Save();
    GameManager::Instance().OnBudgetChangeCb(budget, false);
    Counter::OnBudgetChange(amount, false, method);
    return true;
}

int PlayerData::getIndustryUnlock(int id) const
{
    // An id past the end of a shorter list counts as 0, while an id below 1 makes at() throw.
    return id > std::ssize(industryUnlock) ? 0 : industryUnlock.at(id - 1);
}

void PlayerData::setIndustryUnlock(int id, int level)
{
    // An older save's list may be shorter.
    industryUnlock.resize(Config::industryCount);
    industryUnlock.at(id - 1) = level;
    // Id 3 gives the value two after object1Level, so the industries' entries in UnLockType must
    // be consecutive and in id order.
    EquipmentManager::Instance().CheckUnlockByType(UnLockType(int(UnLockType::object1Level) + id - 1));
}

double PlayerData::getProjectEvolve(int id) const
{
    return projectEvolve.ValueOr(GameManager::parseKey(id), 1);
}

void PlayerData::WriteIndustryCost()
{
    for (const auto& [key, cost] : GameManager::Instance().industryCost) {
        // A stored "500" stays when the live cost is 300 and is replaced when it is 800. A key
        // without an entry takes the live cost.
        const std::string* stored = industryCostData.Find(key);
        if (!stored || cost >= BigNumber::Parse(*stored))
            industryCostData[key] = cost.ToString();
    }
}

void PlayerData::InitObjectUnlockState()
{
    // Only an empty table is filled, so states already recorded are kept. Ids 1 to 8 start open, 9
    // and 10 closed.
    if (objectUnlockState.empty())
        for (int id = 1; id <= Config::industryCount; ++id)
            objectUnlockState[industryNames[id - 1]] = id < cultureId;
}

bool PlayerData::GetUnlockState(int objectId) const
{
    // An id that is no industry has nothing to wait for, so it counts as open.
    if (objectId < 1 || objectId > Config::industryCount)
        return true;
    return objectUnlockState.ValueOr(industryNames[objectId - 1], objectId < cultureId);
}

void PlayerData::RecordUnlockState()
{
    // Must come first: writing the two entries below into an empty table would make it non-empty,
    // and the other eight would then never be filled in.
    InitObjectUnlockState();
    const int passed = MainMissionData::Get().passLevelCount;
    // The |= never closes an industry again. One level passed opens id 9, and two open id 10 as
    // well.
    objectUnlockState[industryNames[cultureId - 1]] |= passed > 0;
    objectUnlockState[industryNames[researchId - 1]] |= passed > 1;
    GameManager::Save();
}

std::string PlayerData::GetUnlockCondition(int id) const
{
    switch (id) {
    case cultureId: return LocalizationHelper::GetWord("通过第一关可解锁");
    case researchId: return LocalizationHelper::GetWord("通过第二关可解锁");
    default: return {};
    }
}

float PlayerData::getTechnologyResetTime() const
{
    // The shorter of the two durations counts: with 600 configured and 300 cached, the wait is 300
    // seconds.
    const int length = std::min(Config::Get().TechnologyResetTime, cacheTechnologyDuration);
    return float(SavedTime::SecondsLeft(lastTechnologyTime, length));
}

double PlayerData::getOfflineTime() const
{
    return SavedTime::SecondsSince(offlineTime);
}

BigNumber PlayerData::getRevolutionBonus() const
{
    // A reference to the live value, so a zero is replaced by one in GameManager itself, even
    // though this method is const.
    BigNumber& bonus = GameManager::Instance().RevolutionBonus;
    if (bonus.IsZero())
        bonus = BigNumber::One();
    return bonus;
}

BigNumber PlayerData::getCacheRevolutionBonus() const
{
    return GameManager::Instance().cacheRevolutionBonus;
}

void PlayerData::RevolutionBonusAdd(BigNumber add)
{
    GameManager::Instance().cacheRevolutionBonus += add;
}

BigNumber PlayerData::getNextRevolutionPower() const
{
    BigNumber& threshold = GameManager::Instance().revolutionPower;
    // Zero means not worked out yet. raiseTechnologyLevel sets it back to zero, so the next call
    // here uses the new unlockTechnology.
    if (threshold.IsZero())
        threshold = forceGetNextRevolutionPower(0);
    return threshold;
}

BigNumber PlayerData::forceGetNextRevolutionPower(int more) const
{
    const Config& config = Config::Get();
    // With a start unit of 6, a scale of 100, unlockTechnology 2 and one step more, this is 10^6
    // times 100^3, or 10^12.
    return BigNumber::Pow(10, config.RevolutionStartUnit) *
           BigNumber::Pow(config.RevolutionThresholdScale, unlockTechnology + more);
}

BigNumber PlayerData::getLastPowerPerSec() const
{
    BigNumber& rate = GameManager::Instance().lastPowerPerSec;
    // One stands for not restored yet, and the rate is then taken from the text in the record.
    if (rate == BigNumber::One())
        rate = BigNumber::Parse(cacheThresholdPerSec);
    return rate;
}

void PlayerData::raiseTechnologyLevel(bool jump)
{
    GameManager& game = GameManager::Instance();
    game.revolutionPower = BigNumber::Zero();
    game.lastPowerPerSec = game.powerPerSec;
    technologyLiveTime = 0;
    hasSkipTheThreshold = canSkipThreshold = jump;
    if (jump) {
        ++unlockTechnology;
        ++skipThresholdCount;
    } else {
        // The exchange reads the forced flag and clears it in one go, so a forced revolution
        // leaves unlockTechnology alone and the next one counts again. Skips in a row are counted
        // until a revolution sets the count to 0.
        if (!std::exchange(inForcingRevolution, false))
            ++unlockTechnology;
        skipThresholdCount = 0;
        game.cacheRevolutionBonus = Config::Get().RevolutionConstant_f;
        game.revolutionEnable = true;
    }
    GameManager::Save();
}

void PlayerData::EnterNewEpoch()
{
    inRevolution = true;
    ++epoch;
    RevolutionSucCache.clear();
    Counter::onEvent("enter_new_age", {{"age_id", epoch}});
}

void PlayerData::RefreshIndustryRevolution(int id)
{
    // An id is noted once, so repeated calls for one industry cannot end the turnover early. It
    // ends when all ten ids are in the list.
    if (inRevolution && std::ranges::count(RevolutionSucCache, id) == 0)
        RevolutionSucCache.push_back(id);
    if (RevolutionSucCache.size() >= Config::industryCount) {
        inRevolution = false;
        RevolutionSucCache.clear();
    }
}

void PlayerData::SaveUser(const ActivityUserData& data)
{
    userId = data.id;
    userName = data.name;
    userAvatar = data.avatar;
    GameManager::Save();
}

void PlayerData::SetLanguage(Language value)
{
    language = NameOf(value);
    GameManager::Save();
}

void PlayerData::SetUserId(std::string_view id)
{
    // The first id that is not empty stays, and later ones are ignored.
    if (zumiUserId.empty())
        zumiUserId = id;
}
