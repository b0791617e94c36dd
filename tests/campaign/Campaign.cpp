// warren-campaign [--seed N] [--days D]: a new player plays the shipped game from an empty data folder, three visits of
// ten minutes a day, and the program prints the day on which each stage of the pace is reached, and at its end the
// worst frame update outside loads. It fails on a logged error and on a stall: a wait that never ends, or a whole day
// with nothing bought.

#include "driver/Guides.h"
#include "driver/Player.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/data/Config.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/military/MilitaryManager.h"
#include "game/warmap/WarManager.h"
#include "pace/PaceModel.h"
#include "support/TempFolder.h"

#include <fmt/ranges.h>

#include <numeric>

namespace {

constexpr int visitsPerDay = 3, visitLength = 600, earlySeconds = 300;
// From the end of a visit's first second to the next visit, as in the model of the economy.
constexpr int hoursToNextVisit[visitsPerDay] = {5, 7, 12};

struct Stage {
    std::string name;
    std::function<bool()> reached;
    std::string when;
};

struct Campaign {
    int visit = 0;
    // Seconds played in all, and in this visit.
    double played = 0;

    std::string When() const
    {
        const int seconds = int(played);
        return fmt::format("day {} (visit {}, {}:{:02} played)", visit / visitsPerDay + 1, visit + 1, seconds / 60,
                           seconds % 60);
    }
};

// The frames outside loads over the whole run: the worst, what it was doing and in which visit, and those over 16 ms.
struct FrameRecord {
    int frames = 0;
    double worstMs = 0;
    std::string worst;
    std::map<std::string, SlowFrames> slow;

    void Add(const DriverStats& stats, std::string_view visit)
    {
        frames += stats.framesOutsideLoads;
        if (stats.updateMsMaxOutsideLoads > worstMs) {
            worstMs = stats.updateMsMaxOutsideLoads;
            worst = fmt::format("{}, {}", visit, stats.worstOutsideLoads);
        }
        for (const auto& [doing, kind] : stats.slowOutsideLoads) {
            SlowFrames& all = slow[doing];
            all.count += kind.count;
            all.worstMs = std::max(all.worstMs, kind.worstMs);
        }
    }

    void Print() const
    {
        const int slowCount = std::accumulate(slow.begin(), slow.end(), 0,
                                              [](int sum, const auto& kind) { return sum + kind.second.count; });
        fmt::print("Frames outside loads: {}; the worst update {:.2f} ms, {}\n", frames, worstMs, worst);
        fmt::print("Frames over 16 ms: {}\n", slowCount);
        for (const auto& [doing, kind] : slow)
            fmt::print("  {} at worst {:.2f} ms: {}\n", kind.count, kind.worstMs, doing);
    }
};

// The last open level leads to no other, so it never counts as passed: it is cleared when nothing is left on its map.
bool LastLevelCleared()
{
    if (WarData::Get().curWarLevel != Config::Get().openWarLevel || !WarManager::Exists())
        return false;
    const WarManager& war = WarManager::Instance();
    return war.IsBuilt() && war.GetRemainEnemyCount() == 0 && war.GetRemainVillageCount() == 0 &&
           war.GetRemainMiracleCount() == 0 && war.GetRemainResCount() == 0;
}

std::vector<Stage> Stages()
{
    const Config& config = Config::Get();
    return {
        {"four industries", [] { return GuideData::Get().unlockCount >= 4; }},
        {"first battle", [] { return GuideManager::HasReached(GuideCondition::FirstFinishBattle); }},
        {"war level 1 passed", [] { return MainMissionData::Get().passLevelCount >= 1; }},
        {"first revolution", [] { return PlayerData::Get().revolutionCount >= 1; }},
        {"giants", [&config] { return GuideData::Get().unlockCount >= config.unlockGiantCondition; }},
        {"epoch 2", [] { return PlayerData::Get().epoch >= 2; }},
        {"arena", [&config] { return WarData::Get().curWarLevel >= config.unlockArenaCondition; }},
        {"world boss", [&config] { return WarData::Get().curWarLevel >= config.unlockBossCondition; }},
        {"epoch 3", [] { return PlayerData::Get().epoch >= 3; }},
        {"epoch 4", [] { return PlayerData::Get().epoch >= 4; }},
        {"war level 16 cleared", [] { return MainMissionData::Get().passLevelCount >= 16 || LastLevelCleared(); }},
    };
}

bool InBattle()
{
    return BattleManager::Instance().CurBattleMode != BattleMode::NOT_IN_BATTLE;
}

bool CanBuyALevel()
{
    const GameManager& economy = GameManager::Instance();
    return std::ranges::any_of(ConfigManager::Instance().ObjectCaps, [&](const ObjectCap& industry) {
        return PlayerData::Get().GetUnlockState(industry.id) && industry.getUpgradePower() <= economy.curPower;
    });
}

std::string Short(BigNumber number)
{
    return fmt::format("{:.1f}e{}", number.Number, number.Digits);
}

// Each military type's level and epoch, "64/2" for level 64 of the second epoch; "-" for a type not yet open.
std::string TroopLevels()
{
    const MilitaryManager& military = MilitaryManager::Instance();
    std::vector<std::string> types;
    for (int type = 1; type <= MilitaryManager::typeCount; ++type)
        types.push_back(
            type > 2 && PlayerData::Get().epoch == 1
                ? "-"
                : fmt::format("{}/{}", military.GetSoldierLevelByType(type), MilitaryManager::GetTypeEpoch(type)));
    return fmt::format("{}", fmt::join(types, " "));
}

// The longest time between two purchases, or between the start and the first, that begins within [from, until), less
// the time spent in battles meanwhile.
double LongestWait(std::vector<double> purchases, std::vector<std::pair<double, double>> battles, double from,
                   double until)
{
    std::ranges::sort(battles);
    std::vector<std::pair<double, double>> merged;
    for (const auto& [begin, end] : battles)
        if (!merged.empty() && begin <= merged.back().second)
            merged.back().second = std::max(merged.back().second, end);
        else
            merged.emplace_back(begin, end);
    purchases.push_back(from);
    std::ranges::sort(purchases);
    double longest = 0;
    for (size_t i = 0; i + 1 < purchases.size() && purchases[i] < until; ++i) {
        if (purchases[i + 1] < from)
            continue;
        const double begin = std::max(purchases[i], from), end = purchases[i + 1];
        double wait = end - begin;
        for (const auto& [fought, left] : merged)
            wait -= std::max(0.0, std::min(end, left) - std::max(begin, fought));
        longest = std::max(longest, wait);
    }
    return longest;
}

int Play(uint64_t seed, int days)
{
    const TempFolder data;
    Driver game({.data = data.Path(), .seed = seed, .now = "2027-01-04T08:00:00"});
    // On a busy machine the built-in server may take seconds to answer; the answer still comes in the frame after
    // its request, so that every run sees the same game.
    HttpClient::SetSteppedPatience(120);
    Player player(game);
    Campaign campaign;
    FrameRecord frames;
    const auto takeFrames = [&] {
        frames.Add(game.TakeStats(), fmt::format("day {} visit {}", campaign.visit / visitsPerDay + 1,
                                                 campaign.visit % visitsPerDay + 1));
    };
    std::vector<Stage> stages;
    // In the first five minutes of play: seconds in which no level could be paid for, as seen between moves.
    double sinceAffordable = 0, longestUnaffordable = 0;
    int boughtToday = 0;
    // The game second at which play began after the comic, and the spans of the guides' steps in battles.
    double playBegan = 0;
    std::vector<std::pair<double, double>> battleSpans;
    // The player's time by kind of move as the day before ended.
    std::map<std::string, double, std::less<>> timeBefore;

    const auto note = [&] {
        if (stages.empty())
            stages = Stages();
        for (Stage& stage : stages)
            if (stage.when.empty() && stage.reached()) {
                stage.when = campaign.When();
                fmt::print("  {}: {}\n", stage.name, stage.when);
            }
    };

    int result = 0;
    try {
        player.PassComic();
        playBegan = Clock::Seconds();
        for (; campaign.visit < days * visitsPerDay; ++campaign.visit) {
            const double began = Clock::Seconds();
            const int purchases = player.purchases;
            while (Clock::Seconds() - began < visitLength) {
                const double before = Clock::Seconds();
                const bool wasInBattle = InBattle();
                player.Act();
                const double step = Clock::Seconds() - before;
                if (campaign.played < earlySeconds) {
                    // A guide's step on the battlefield is part of the battle.
                    if (wasInBattle || InBattle())
                        battleSpans.emplace_back(before, Clock::Seconds());
                    sinceAffordable = CanBuyALevel() ? 0 : sinceAffordable + step;
                    longestUnaffordable = std::max(longestUnaffordable, sinceAffordable);
                }
                campaign.played += step;
                note();
                if (const std::vector<std::string> errors = game.log.TakeErrors(); !errors.empty())
                    throw DriverError("logged: " + errors.front());
            }
            boughtToday += player.purchases - purchases;
            takeFrames();
            const GameManager& economy = GameManager::Instance();
            fmt::print(
                "day {:>2} visit {}: {:>9} carrots, {:>9}/s, {} industries, {} levels, epoch {}, war level {}, {} "
                "revolutions, {} research, {} bought, battles {} won {} lost, {} iron, troops {}\n",
                campaign.visit / visitsPerDay + 1, campaign.visit % visitsPerDay + 1, Short(economy.totalPower),
                Short(economy.powerPerSec), GuideData::Get().unlockCount,
                std::reduce(PlayerData::Get().objectLevel.begin(), PlayerData::Get().objectLevel.end()),
                PlayerData::Get().epoch, WarData::Get().curWarLevel, PlayerData::Get().revolutionCount,
                PlayerData::Get().intensifyDic.size(), player.purchases - purchases, player.battlesWon,
                player.battlesLost, PlayerData::Get().budget, TroopLevels());
            fmt::print("  income of {}\n", DescribeIncome());
            // Two runs of one seed part here first, if anywhere: the frames played and the balances in full.
            fmt::print("  digest: frame {}, carrots {:.17g}e{}, diamonds {}, iron {}, arena {}, boss {}, adverts {}\n",
                       Time::Frame(), economy.totalPower.Number, economy.totalPower.Digits, PlayerData::Get().diamond,
                       PlayerData::Get().budget, player.arenaFights, player.bossFights, player.adverts);
            if (player.purchases == purchases) {
                fmt::print("  nothing bought; guide {}; on top: {}; pressable:",
                           OpenGuide() ? OpenGuide()->Identity() : "none", TopPanel());
                for (const ScreenNode& shown : ReadScreen())
                    if (shown.pressable)
                        fmt::print(" {}", shown.path);
                fmt::print("\n");
            }
            std::fflush(stdout);
            if (campaign.visit % visitsPerDay == visitsPerDay - 1) {
                fmt::print("  the day's time:");
                for (const auto& [move, seconds] : player.timeSpent)
                    if (const int today = int(seconds - timeBefore[move]); today > 0)
                        fmt::print(" {} {} s,", move, today);
                fmt::print("\n");
                timeBefore = player.timeSpent;
                if (boughtToday == 0)
                    throw DriverError("a whole day passed with nothing bought");
                boughtToday = 0;
            }
            if (std::ranges::all_of(stages, [](const Stage& stage) { return !stage.when.empty(); }))
                break;
            game.Away(hoursToNextVisit[campaign.visit % visitsPerDay] * 3600.0 - visitLength);
        }
    } catch (const std::exception& error) {
        fmt::print("STALL at {}: {}\n", campaign.When(), error.what());
        if (game.IsRunning()) {
            fmt::print("on top: {}; pressable:", TopPanel());
            for (const ScreenNode& shown : ReadScreen())
                if (shown.pressable)
                    fmt::print(" {}", shown.path);
            fmt::print("\n");
        }
        result = 1;
    }
    if (game.IsRunning())
        takeFrames();

    battleSpans.insert(battleSpans.end(), player.battleSpans.begin(), player.battleSpans.end());
    const double longestEarlyWait = LongestWait(player.purchasedAt, battleSpans, playBegan, playBegan + earlySeconds);
    fmt::print("\nSeed {}. Longest wait between purchases in the first five minutes of play, battles aside: {:.0f} s\n",
               seed, longestEarlyWait);
    fmt::print("Battles won {}, lost {}; in the arena {}, against the world boss {}; adverts watched {}\n",
               player.battlesWon, player.battlesLost, player.arenaFights, player.bossFights, player.adverts);
    fmt::print("Longest time in the first five minutes with no level that could be paid for: {:.0f} s\n",
               longestUnaffordable);
    for (const Stage& stage : stages)
        fmt::print("{:<22} {}\n", stage.name, stage.when.empty() ? "not reached" : stage.when);
    frames.Print();
    for (const std::string& error : game.log.TakeErrors()) {
        fmt::print("logged error: {}\n", error);
        result = 1;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    uint64_t seed = 1;
    int days = 30;
    for (int arg = 1; arg < argc; arg += 2) {
        const std::string_view name = argv[arg];
        const std::optional<int> value = arg + 1 < argc ? ParseNumber<int>(argv[arg + 1]) : std::nullopt;
        if ((name != "--seed" && name != "--days") || !value || *value < 1) {
            fmt::print(stderr, "usage: warren-campaign [--seed N] [--days D]\n");
            return 2;
        }
        if (name == "--seed")
            seed = uint64_t(*value);
        else
            days = *value;
    }
    return Play(seed, days);
}
