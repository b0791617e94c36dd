/*
 * Simulates a player over a number of days to measure how fast the game progresses. Play
 * alternates visits with jumps of the clock; within a visit, each simulated second may bring a
 * revolution, makes one tap and then collects a second's income. Features that are not played out,
 * such as war levels and giants, are assumed by AssumeOtherFeatures. The state lives in the game's
 * own singletons, which the model changes directly, so a visit builds on what the ones before it
 * left behind.
 */
#include "pace/PaceModel.h"

#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "game/cards/CardEffectManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/data/SavedTime.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"

#include <numeric>

namespace {

// The hours run from the start of one visit to the start of the next and add up to 24, so that
// three visits make exactly one day.
constexpr int visitsPerDay = 3, visitLength = 600, earlySeconds = 300;
constexpr int hoursToNextVisit[visitsPerDay] = {5, 7, 12};
// The player stops buying levels when the next industry is no further away than this.
constexpr int savingSeconds = 60;

// The first war level falls at the second visit, and the last on day 20. Every other one doubles the income.
constexpr double visitsPerWarLevel = 3.8;
constexpr int troopUpgradesPerVisit = 2;
// Once giants are open, the factor that they give the income rises by this much a day.
constexpr double giantFactorPerDay = 1.3;

// The configuration is loaded first, as the starting power and the revolution constant are read
// from it. Power is recalculated last, once both are in place.
GameManager& LoadNewGame()
{
    ConfigManager::Instance().LoadData();
    GameManager& game = GameManager::Instance();
    game.LoadData();
    // With a record missing nothing is saved, which would take nearly all of the time.
    game.LastFormationData = nullptr;
    game.curPower = game.totalPower = Config::Get().BasePower;
    game.cacheRevolutionBonus = Config::Get().RevolutionConstant_f;
    game.ReCalculatePower();
    return game;
}

} // namespace

PaceModel::PaceModel() : game(LoadNewGame()), player(PlayerData::Get()) {}

// The time of leaving is stamped before the clock jumps, so that the next visit finds an absence
// to reward. The visit has already used 600 seconds, so a gap of 5 hours advances the clock by
// 17400.
PaceReport PaceModel::Play(int days)
{
    for (int visit = 0; visit < days * visitsPerDay; ++visit) {
        Visit(visit);
        player.offlineTime = SavedTime::Now();
        Clock::Advance(hoursToNextVisit[visit % visitsPerDay] * 3600 - visitLength);
    }
    return report;
}

void PaceModel::Visit(int number)
{
    // The first visit of a day starts the count of cooldowns afresh.
    if (number % visitsPerDay == 0)
        player.revolutionCDCount = 0;
    game.ReCalculatePower();
    if (game.IsOfflineRewardDue()) {
        WatchAdvert();
        // The advert counted just before pays for the doubling.
        game.CollectOfflineReward(game.GetOfflineReward() * 2);
    }
    if (game.GuideData->unlockCount >= Config::Get().unlockDoubleBenefitCondition) {
        WatchAdvert();
        game.SyncDoubleBenefitTime();
    }
    AssumeOtherFeatures(number);
    // The very first visit buys levels one at a time, and later ones as many as can be paid for.
    player.UpgradeMode = number == 0 ? UpgradeMode::Single : UpgradeMode::Max;

    int purchases = 0, wait = 0;
    for (int second = 0; second < visitLength; ++second) {
        // Counts seconds in a row with nothing affordable, judged before this second's revolution
        // and tap. One affordable thing sets it back to 0.
        wait = CanBuyAnything() ? 0 : wait + 1;
        if (player.inGameTime < earlySeconds)
            report.longestEarlyWait = std::max(report.longestEarlyWait, wait);
        Revolve();
        purchases += Tap();
        Clock::Advance(1);
        player.inGameTime += 1;
        game.GetPower(game.powerPerSec);
    }
    // Checked once a visit, so the epoch rises by at most one even if the totals would cover more.
    EnterEpoch();

    // Taken at the end of the visit, after the epoch may have risen. Visit 4 falls on day 2, as 4
    // / 3 + 1 is 2.
    report.visits.push_back({.day = number / visitsPerDay + 1,
                             .totalPower = game.totalPower,
                             .powerPerSec = game.powerPerSec,
                             .industries = game.GuideData->unlockCount,
                             .levels = std::reduce(player.objectLevel.begin(), player.objectLevel.end()),
                             .research = int(player.intensifyDic.size()),
                             .miracles = game.GetUnlockMiracleCount(),
                             .revolutions = player.revolutionCount,
                             .threshold = player.unlockTechnology,
                             .epoch = player.epoch,
                             .warLevel = game.MainMissionData->passLevelCount,
                             .purchases = purchases,
                             .income = DescribeIncome()});
}

void PaceModel::AssumeOtherFeatures(int visit)
{
    EquipmentManager& miracles = EquipmentManager::Instance();
    int& passed = game.MainMissionData->passLevelCount;
    // Passes at most one level a visit. The first is due from visit 1, the second from 4.8 and so
    // at visit 5, the third from 8.6 and so at visit 9.
    if (passed < Config::Get().openWarLevel && visit >= 1 + passed * visitsPerWarLevel) {
        // Raises the count before using it: the first pass makes it 1 and the current level 2. The
        // doubling and the miracle below rely on the new count.
        game.WarData->curWarLevel = ++passed + 1;
        player.powerPerMult *= passed % 2 == 0 ? 2 : 1;
        player.RecordUnlockState();
        miracles.UnlockEquipment(passed);
        miracles.CheckUnlockByType(UnLockType::stageLevel);
    }
    player.armsUpgradeCount += troopUpgradesPerVisit;
    miracles.CheckUnlockByType(UnLockType::powerNum);
    // A third of the daily rise is added per visit, about 0.43.
    if (game.GuideData->unlockCount >= Config::Get().unlockGiantCondition)
        player.industryRate += giantFactorPerDay / visitsPerDay;
    game.ReCalculatePower();
}

void PaceModel::WatchAdvert()
{
    // Counted before the check, which can then take this advert into account.
    ++player.rewardAdCount;
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::playVideoTimes);
}

// Does nothing until a revolution is earned. One that is still cooling down costs two adverts, one
// for the skip and one for the revolution, and waits if no skips are left.
void PaceModel::Revolve()
{
    if (!game.IsRevolutionEarned())
        return;
    if (game.IsRevolutionCoolingDown()) {
        if (game.RevolutionSkipsLeft() == 0)
            return;
        WatchAdvert();
        game.SkipRevolutionCooldown();
    }
    WatchAdvert();
    game.BeginRevolution();
    game.ApplyRevolution(true);
    game.CompleteRevolution();
}

// As a surplus is carried over, an epoch's missions are done when the totals cover it and all before it.
void PaceModel::EnterEpoch()
{
    // Sums the missions of all epochs up to the current one. If the first two rows ask for 1 and 2
    // revolutions, leaving epoch 2 takes 3.
    int research = 0, miracles = 0, revolutions = 0;
    for (const CsvRow& row : CsvTable::Load("Config/MainMission/MainMission", 2)) {
        // Stopping here relies on the rows being in ascending order of epoch.
        if (row.Int(0) > player.epoch)
            break;
        research += row.Int(1);
        // Only the part before the dash counts: "4-2" adds 4.
        miracles += ParseNumber<int>(Split(row.Text(2), '-').front()).value();
        revolutions += row.Int(3);
    }
    if (player.epoch < Config::Get().openEpochLevel && std::ssize(player.intensifyDic) >= research &&
        game.GetUnlockMiracleCount() >= miracles && player.revolutionCount >= revolutions)
        ++player.epoch;
}

// Answers whether the tap bought something.
bool PaceModel::Tap()
{
    // One tap does one thing, in a fixed order: a waiting miracle, an industry's pending label,
    // research, the next industry, then levels. The first two cost nothing here and so answer
    // false.
    if (!player.unlockEquipDic.empty()) {
        game.gainEquipment(player.unlockEquipDic.front());
        return false;
    }
    for (const ObjectCap& industry : ConfigManager::Instance().ObjectCaps) {
        if (industry.getUpgradeLable() != AddLable::intensify) {
            game.UpgradeObjectLevel(industry.id, 0);
            return false;
        }
    }
    // Research that cannot be bought yet does not hold up the steps below.
    if (const Intensify* research = NextResearch(); research && game.BuyIntensify(research->id))
        return true;
    if (const ObjectCap* locked = NextIndustry()) {
        const BigNumber price = locked->getUpgradePower();
        if (game.CostPower(price, [&] { game.UpgradeObjectLevel(locked->id, 1); })) {
            // In seconds of play, without the hours between visits.
            report.unlockedAt.push_back(int(player.inGameTime));
            return true;
        }
        // With 500 in hand and 10 a second, a price of 1000 is within reach, as 500 + 600 covers
        // it, so nothing is spent on levels.
        if (game.curPower + game.powerPerSec * savingSeconds >= price)
            return false;
    }
    return BuyLevels();
}

// Of the levels that can be paid for, those that add the most income for their price.
bool PaceModel::BuyLevels()
{
    const ObjectCap* best = nullptr;
    BigNumber bestYield;
    for (const ObjectCap& industry : ConfigManager::Instance().ObjectCaps) {
        const int level = player.getIndustryLevel(industry.id);
        const BigNumber price = industry.getUpgradePower();
        // Skipping level 0 also keeps the division by the level below valid.
        if (level == 0 || price > game.curPower)
            continue;
        // Income per level for the price: an industry earning 100 at level 20 with a price of 10
        // scores 0.5. On a tie the earlier industry stays.
        if (const BigNumber yield = game.powerObjectSec.at(industry.id) / level / price; yield > bestYield) {
            best = &industry;
            bestYield = yield;
        }
    }
    if (!best)
        return false;
    BigNumber cost;
    // Fills in the cost as well as the number of levels, so it must come before the payment.
    const int levels = best->GetMaxLevelUp(cost);
    return game.CostPower(cost, [&] { game.UpgradeObjectLevel(best->id, levels); });
}

// Buys nothing itself. It ignores the saving rule in Tap: a second in which the player holds back
// for an industry does not count as waiting if a level could have been paid for.
bool PaceModel::CanBuyAnything() const
{
    const Intensify* research = NextResearch();
    if (research && research->getIntensifyCost() <= game.curPower)
        return true;
    return std::ranges::any_of(ConfigManager::Instance().ObjectCaps, [this](const ObjectCap& industry) {
        return player.GetUnlockState(industry.id) && industry.getUpgradePower() <= game.curPower;
    });
}

// The player buys research in the table's order.
const Intensify* PaceModel::NextResearch() const
{
    const auto& rows = ConfigManager::Instance().Intensifies;
    // The number bought doubles as the index of the next row: after three purchases, entry 3 is
    // the fourth. This holds as long as no row is skipped.
    const size_t bought = player.intensifyDic.size();
    const bool isOpen = game.GuideData->unlockCount >= Config::Get().unlockResearchCondition;
    return isOpen && bought < rows.size() ? &rows.EntryAt(bought).second : nullptr;
}

const ObjectCap* PaceModel::NextIndustry() const
{
    // Industries open in the order of their ids, which start at 1, so the count of open ones gives
    // the next. Null means that none is left or that it may not be opened yet.
    const int id = game.GuideData->unlockCount + 1;
    return id <= Config::industryCount && player.GetUnlockState(id) ? &ObjectCap::Get(id) : nullptr;
}

// Breaks the income of the best-earning industry down into its factors, to show where growth comes
// from. It reads the shared instances and needs no model.
std::string DescribeIncome()
{
    const GameManager& game = GameManager::Instance();
    const PlayerData& player = PlayerData::Get();
    const auto& industries = ConfigManager::Instance().ObjectCaps;
    // An industry without an income entry is compared as a default BigNumber, since at() would
    // throw for it.
    const auto top = std::ranges::max_element(industries, {}, [&](const ObjectCap& industry) {
        return game.powerObjectSec.contains(industry.id) ? game.powerObjectSec.at(industry.id) : BigNumber();
    });
    if (top == industries.end())
        return "no income";
    const ObjectCap& industry = *top;
    CardEffectManager& giants = CardEffectManager::Instance();
    // Three significant digits, so large factors turn to exponents: 1234.5 reads 1.23e+03.
    const auto factor = [](double value) { return fmt::format("{:.3g}", value); };
    return fmt::format("industry {} level {}: milestones {}, miracles {}, research {}, revolutions {}, giants {}, "
                       "rate {}, evolved {}, doubled {}, war {}, medicine {}",
                       industry.id, player.getIndustryLevel(industry.id), factor(industry.getPowerAdd()),
                       factor(industry.getEquipmentPowerAdd()), factor(industry.getOtherEffect(IntensifyType::product)),
                       player.getRevolutionBonus().ToString(),
                       factor(giants.getCardAddition(industry.id) * giants.getCardLevelAddition(industry.id)),
                       factor(player.industryRate), factor(player.getProjectEvolve(industry.id)),
                       factor(game.doubleBenefitEffect), player.powerPerMult, player.industryMedicineAdd);
}
