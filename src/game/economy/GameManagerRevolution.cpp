// How gains of power bring the next revolution nearer, and make it worth more.

#include "game/cards/CardEffectManager.h"
#include "game/core/Counter.h"
#include "game/data/CardData.h"
#include "game/data/Config.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/data/SavedTime.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/progression/DailyMissionManager.h"

// Turns gained power into seconds of income, and those into cacheRevolutionBonus, which
// ApplyRevolution multiplies into the bonus. AdvanceRevolution expects totalPower to contain the
// gain already. BeginRevolution stops the growth through revolutionEnable, ApplyRevolution sets
// the new bonus and starts the cooldown, and CompleteRevolution raises the technology level.
void GameManager::AdvanceRevolution(BigNumber gain)
{
    const BigNumber threshold = PlayerData->getNextRevolutionPower();
    if (totalPower >= threshold)
        pushTime = BigNumber::Zero();
    // Progress is counted in seconds of income, which mean nothing without any.
    if (powerPerSec.IsZero())
        return;

    if (totalPower < threshold) {
        if (PlayerData->inForcingRevolution)
            AddRevolutionData((gain / powerPerSec).ToInt());
        else
            EstimatePushTime(threshold - totalPower);
        return;
    }

    // Only power above the threshold counts: a gain of 500 that brings the total to 1200, over a
    // threshold of 1000, shrinks to 200.
    if (totalPower - gain < threshold)
        gain = totalPower - threshold;
    if (lastPowerPerSec == BigNumber::One() && PlayerData->unlockTechnology == 0)
        lastPowerPerSec = powerPerSec;
    const std::vector<int> spans = checkThresholdTime(gain);
    for (size_t i = 0; i < spans.size(); ++i) {
        AddRevolutionData(spans[i]);
        // Each span but the last ends at a threshold. While canSkipThreshold is false, a crossing
        // only sets it; the crossings after that raise the technology level.
        const bool crossesThreshold = i + 1 < spans.size();
        if (crossesThreshold && std::exchange(PlayerData->canSkipThreshold, true))
            PlayerData->raiseTechnologyLevel(true);
    }
}

void GameManager::EstimatePushTime(BigNumber missing)
{
    // Income runs at the full rate while the double window lasts and at the plain rate after it.
    // With 3000 missing, 20 per second, a factor of 2 and 100 s left, the window brings 2000 and
    // the other 1000 take 100 s more, so pushTime is 200. The caller has ruled out an income of
    // zero.
    const BigNumber whileDoubled = std::min(missing, GetDoubleBenefitRestTime() * powerPerSec);
    pushTime = whileDoubled / powerPerSec;
    if (missing - whileDoubled > 0)
        pushTime += (missing - whileDoubled) / (powerPerSec / doubleBenefitEffect);

    constexpr int lastUnforcedLevel = 5;
    // Once this is set, AdvanceRevolution credits gains below the threshold too, instead of
    // estimating again.
    if (PlayerData->unlockTechnology > lastUnforcedLevel && pushTime.ToDouble() > Config::Get().forcingRevolutionTime)
        PlayerData->inForcingRevolution = true;
}

std::vector<int> GameManager::checkThresholdTime(BigNumber power)
{
    const auto secondsOf = [this](BigNumber part) {
        return part > 0 && powerPerSec > 0 ? (part / powerPerSec).ToInt() : 0;
    };
    const int scale = Config::Get().RevolutionThresholdScale;
    std::vector<int> spans;
    // Cuts the gain at each threshold it passes. With a scale of 10, a first threshold of 10000, a
    // total of 250000 and a gain of 245000, the parts are 5000, 90000 and a rest of 150000; at
    // 1000 per second that is 5, 90 and 150 s. The scale must be above 1, or the loop would not
    // end.
    for (BigNumber next = PlayerData->forceGetNextRevolutionPower(1); totalPower >= next; next *= scale) {
        const BigNumber segment = spans.empty() ? next - (totalPower - power) : next * (scale - 1) / scale;
        spans.push_back(power < segment ? 0 : secondsOf(segment));
        power -= segment;
    }
    spans.push_back(secondsOf(power));
    return spans;
}

void GameManager::AddRevolutionData(int second)
{
    if (!revolutionEnable)
        return;
    const Config& config = Config::Get();
    BigNumber rate = config.RevolutionConstant_F / config.RevolutionConstant_f;
    // A skipThresholdCount of 0 or 1 leaves the constant as it is; 3 multiplies it by the square
    // of the scale.
    if (PlayerData->hasSkipTheThreshold)
        rate = config.RevolutionConstant_F *
               BigNumber::Pow(config.RevolutionConstantThresholdScale, std::max(0, PlayerData->skipThresholdCount - 1));

    const BigNumber share = powerPerSec / PlayerData->forceGetNextRevolutionPower(1);
    const BigNumber growth = (rate * share + config.RevolutionConstantV1) * float(second);
    if (growth <= 0)
        return;
    const double factor = 1 + getIntensifyAdd(IntensifyType::revolutionAdditon, Intensify::revolutionTarget) +
                          CardEffectManager::Instance().getRevolutionAddition();
    // A factor of 0, from additions that come to -1, counts as 1 so that the growth is not wiped
    // out.
    cacheRevolutionBonus += growth * (factor == 0 ? 1 : factor);
}

bool GameManager::IsRevolutionEarned() const
{
    return totalPower >= PlayerData->getNextRevolutionPower() || PlayerData->hasSkipTheThreshold ||
           PlayerData->inForcingRevolution;
}

bool GameManager::IsRevolutionCoolingDown() const
{
    return PlayerData->getTechnologyResetTime() >= 0.5f;
}

void GameManager::BeginRevolution()
{
    DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::Revolution, 1);
    ++MainMissionData->revolutionCount;
    revolutionEnable = false;
    Save();
}

void GameManager::ApplyRevolution(bool isSuper)
{
    constexpr float superFactor = 1.1f;
    constexpr int superGiantPoints = 20;

    ++PlayerData->revolutionCount;
    // Has to be set before SyncTechnologyTime, which recalculates the power and saves. An old
    // bonus of 3 and a cache of 2 give 6, or 6.6 for a super revolution.
    RevolutionBonus = (isSuper ? superFactor : 1) * PlayerData->getRevolutionBonus() * cacheRevolutionBonus;
    if (isSuper)
        CardData->GainPoint(superGiantPoints, "获取伟人点_超级变革");
    SyncTechnologyTime();
    Counter::onEvent("reform",
                     {{"reform_times", PlayerData->unlockTechnology}, {"reform_multiple", RevolutionBonus.ToString()}});
}

void GameManager::CompleteRevolution()
{
    PlayerData->raiseTechnologyLevel(false);
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::technologyTimes);
}

void GameManager::SyncTechnologyTime()
{
    PlayerData->lastTechnologyTime = SavedTime::Now();
    PlayerData->cacheTechnologyDuration =
        Config::Get().TechnologyResetTime - int(CardEffectManager::Instance().getRevolutionReduce() * 60);
    ReCalculatePower();
    Save();
}

int GameManager::RevolutionSkipsLeft() const
{
    const int allowed = Config::Get().TechnologyCDLimit + CardEffectManager::Instance().getRevolutionCDTime();
    return std::max(0, allowed - PlayerData->revolutionCDCount);
}

// Nothing here looks at the number of skips left, so the caller has to ask RevolutionSkipsLeft
// first.
void GameManager::SkipRevolutionCooldown()
{
    PlayerData->cacheTechnologyDuration = 0;
    PlayerData->lastTechnologyTime = std::string("0");
    ++PlayerData->revolutionCDCount;
    Save();
}
