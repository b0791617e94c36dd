/*
 * Picks one weighted random action at a time, plays it through the driver and then checks the
 * game. Step is the loop's body: it starts a stopped game, lets Act choose and play, adds the
 * action to the trail, then looks for blocked touches, logged errors and bad records. Meanwhile a
 * frame-end callback keeps the last claims and balances seen with no payment owed, and
 * KillInFlight compares them with what the next start loads. The same seed gives the same draws,
 * but what they do also depends on the screen.
 */
#include "driver/Monkey.h"

#include "driver/Guides.h"
#include "driver/ScreenReading.h"
#include "engine/base/Strings.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "game/battle/BattleManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/PendingGrant.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/data/SaveDataMgr.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuidePanel.h"
#include "game/ui/RequestVeil.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include <fmt/ranges.h>

namespace {

// Step cuts the trail to this length after each action that succeeds. An action that throws is
// added without a cut, so its message can list 13.
constexpr size_t trailLength = 12;

// What a player might type: words, digits, Chinese, emoji, markup and control characters.
const std::vector<std::string> typings = {
    "a",      "Bunny", "0",  "-1", "99999999999999999999", "胡萝卜", "🥕🥕", "<b>x</b>",
    "%s%n{}", "\n",    "\t", " ",  std::string(300, 'w'),  "é",      "\x7f"};
const std::vector<std::string> keys = {"Backspace", "Delete", "Return", "Escape", "Left", "Right", "Home", "End"};

// Each DataError becomes a line of its own, so one bad record does not hide the ones after it.
template <class... Records>
void Validate(std::vector<std::string>& faults)
{
    const auto check = [&](const SaveJsonData& record, std::string_view name) {
        try {
            record.Validate();
        } catch (const DataError& error) {
            faults.push_back(fmt::format("{} would not load again: {}", name, error.what()));
        }
    };
    (check(Records::Get(), NameOfType(typeid(Records))), ...);
}

void RequireNotNegative(std::vector<std::string>& faults, std::string_view what, double amount)
{
    if (amount < 0)
        faults.push_back(fmt::format("{} is {}", what, amount));
}

// Touches are held off: by a reward in flight, a request under way, or a guide that offers nothing to press.
std::string Blocker(const std::vector<ScreenNode>& screen)
{
    if (RequestVeil::IsUp())
        return "the request veil";
    if (UI_RewardPanel::IsBlocking())
        return "the reward overlay";
    // The veil and the overlay were ruled out above, so here the screen itself offers no control.
    // That is fair only while the guide wants a drag or a tap through its hole; otherwise the
    // returned text names what to blame.
    if (std::ranges::none_of(screen, &ScreenNode::pressable)) {
        const GuidePanel* guide = OpenGuide();
        // These wait for a drag or a press through the hole, which are not controls.
        if (guide && (GuideAsksToSlide() || GuideOpensHole()))
            return "";
        if (guide && !guide->IsReading())
            return "the guide " + guide->Identity();
        return "a screen with nothing to press";
    }
    return "";
}

// Payments are made early, and saved, once a save has waited this long for them; a little less leaves room for the
// frames of a step.
constexpr double earliestEarlyPayment = 9;

// Joins the keys whose value is true: 1 taken, 2 not and 3 taken gives "1+3". A claim that changes
// hands therefore changes the text.
template <class Map>
std::string Taken(const Map& states)
{
    std::vector<std::string> keys;
    for (const auto& [key, isTaken] : states)
        if (isTaken)
            keys.push_back(fmt::format("{}", key));
    return fmt::format("{}", fmt::join(keys, "+"));
}

} // namespace

Monkey::Monkey(Driver& game, uint64_t seed) : game(game), random(seed) {}

std::string Monkey::ClaimsAndBalances()
{
    const PlayerData& player = PlayerData::Get();
    const CardData& cards = CardData::Get();
    const DailyMissionData& daily = DailyMissionData::Get();
    const WarData& war = WarData::Get();
    std::vector<std::string> collected;
    for (const auto& [id, info] : ActivityData::Get().ActivityInfos)
        collected.push_back(fmt::format("{}@{}", id, info.lastCollectTimeStamp));
    // The day must stay the first field and end in a semicolon, because OfOneDay compares the
    // texts only up to there. Any balance or claim added here also becomes part of what
    // KillInFlight expects to find unchanged.
    return fmt::format("day={};diamonds={};iron={};factor={};points={};giants={};advertPoints={};missions={};chests={};"
                       "liveness={};signin={};meals={}{};mines={},{};villages={},{};miracles={};boxes={}",
                       player.lastResetDay, player.diamond, player.budget, player.powerPerMult, cards.giantPoint,
                       cards.giant.size(), cards.addGiantPointCount, Taken(daily.missionStateDict),
                       Taken(daily.treasureStateDict), daily.liveness, SigninData::Get().signinDay,
                       int(MealData::Get().finishBreakfast), int(MealData::Get().finishDinner),
                       war.diamondMineTransDict.size(), war.ironMineTransDict.size(), war.foodTimeDict.size(),
                       war.foodDoubleTransList.size(), war.miracleTransDict.size(), fmt::join(collected, "+"));
}

bool Monkey::OfOneDay(std::string_view claims, std::string_view others)
{
    // "day=5;diamonds=10" and "day=5;diamonds=30" are of one day, since only "day=5" is compared.
    // A text without a semicolon is compared whole.
    return claims.substr(0, claims.find(';')) == others.substr(0, others.find(';'));
}

std::optional<std::string> Monkey::SavedBeforeTheFlight() const
{
    // IsRunning comes first, so the game's managers are asked only while there is a game.
    // owedSince is set at a frame's end, so a debt that no frame end has seen yet gives no answer.
    // A debt 8.9 seconds old still does; at 9 seconds it no longer does.
    if (!game.IsRunning() || !GameManager::Instance().isloadedData || !PendingGrant::AnyOwed() || !owedSince ||
        Clock::Now().SecondsSince(*owedSince) >= earliestEarlyPayment)
        return std::nullopt;
    return settled;
}

// Called again after whatever may have restarted the game, so that the new run's frames are noted
// too.
void Monkey::WatchFrames()
{
    if (game.IsRunning())
        Application::OnFrameEnd().Subscribe(&watcher, [this] { NoteSettled(); });
}

// If a debt shows at the end of frame 100 and is gone at frame 160, `settled` keeps the text of
// frame 99 in between and is written anew at 160.
void Monkey::NoteSettled()
{
    if (!game.IsRunning() || !GameManager::Instance().isloadedData)
        return;
    if (PendingGrant::AnyOwed()) {
        // Only the first frame of a debt sets the time. Setting it on each frame would keep the
        // debt's age near zero, and the limit on early payments would never apply.
        if (!owedSince)
            owedSince = Clock::Now();
        return;
    }
    owedSince.reset();
    // Emptied so that Step can name the action that begins the next debt.
    owedAfter.clear();
    settled = ClaimsAndBalances();
}

// Some frames into the flight, if it still flies then.
std::string Monkey::KillInFlight()
{
    const int frames = Below(60);
    game.Frames(frames);
    // Must be read before the kill: afterwards the game is not running and there would be no
    // answer, and the frames of the next run may overwrite `settled`.
    const std::optional<std::string> saved = SavedBeforeTheFlight();
    game.Kill();
    game.Restart();
    WatchFrames();
    // The payment landed during those frames, or its age reached the limit, so there is no known
    // state to compare with.
    if (!saved)
        return fmt::format("kill {} frames into a flight, after it", frames);
    const std::string found = ClaimsAndBalances();
    // A new day renews the daily claims, so a difference would prove nothing. Such a kill is not
    // counted.
    if (!OfOneDay(found, *saved))
        return fmt::format("kill {} frames into a flight, and a new day", frames);
    ++killsInFlight;
    if (found != *saved)
        throw DriverError(
            fmt::format("killed {} frames into a flight, the next start finds\n  {}\nwhere the save before "
                        "the claim held\n  {}",
                        frames, found, *saved));
    return fmt::format("kill {} frames into a flight", frames);
}

// From 0 to count - 1, so Below(4) gives 0 to 3. The count must be at least 1, which is why
// callers rule out empty lists first.
int Monkey::Below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

double Monkey::Between(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

void Monkey::Run(int actions)
{
    for (int i = 0; i < actions; ++i)
        Step();
}

// The order matters: the action is in the trail before the checks run, because CheckBlock reads
// the trail's last entry and a failed check lists the actions that led to it.
void Monkey::Step()
{
    ++steps;
    if (!game.IsRunning())
        game.Restart(Between(1, 600));
    WatchFrames();
    const DateTime before = Clock::Now();
    std::string action;
    try {
        action = Act();
    } catch (const DriverError& error) {
        action += fmt::format(" failed: {}", error.what());
        trail.push_back(action);
        throw DriverError(
            fmt::format("step {}: {}\nafter: {}", steps, action, fmt::format("{}", fmt::join(trail, "\n       "))));
    }
    // Only the first action that leaves a debt standing is named; later ones during the same debt
    // do not replace it.
    if (owedSince && owedAfter.empty())
        owedAfter = action;
    if (echo)
        fmt::print("{}: {}\n", steps, action);
    trail.push_back(action);
    if (trail.size() > trailLength)
        trail.erase(trail.begin());
    // Without a running game there is nothing to check, and the next step starts one.
    if (!game.IsRunning())
        return;
    WatchFrames();
    // Time skipped while the game was away or stopped is not time a player sat blocked, so it
    // counts as 0. This goes by the first word of the action's text, so rewording "away",
    // "restart" or "kill" in Act changes the check; "kill" also covers KillInFlight.
    const double elapsed = action.starts_with("away") || action.starts_with("restart") || action.starts_with("kill")
                               ? 0
                               : Clock::Now().SecondsSince(before);
    try {
        CheckBlock(elapsed);
        Check();
    } catch (const DriverError& error) {
        throw DriverError(fmt::format("step {}: {}\nafter: {}", steps, error.what(),
                                      fmt::format("{}", fmt::join(trail, "\n       "))));
    }
}

std::string Monkey::Act()
{
    // The list must outlive `pressable`, which points into it. It shows the screen before the
    // action, and one reading serves the whole choice.
    const std::vector<ScreenNode> screen = ReadScreen();
    std::vector<const ScreenNode*> pressable;
    for (const ScreenNode& node : screen)
        if (node.pressable)
            pressable.push_back(&node);
    const Vec2 size(Screen::Size());
    const auto anywhere = [&] { return Vec2(Between(0, size.x), Between(0, size.y)); };

    // One roll from 0 to 999 is tested against rising limits, and a branch whose condition fails
    // passes it on. A roll of 120 follows the guide if it asks for something, else taps a control,
    // and with no control to press taps anywhere.
    const int roll = Below(1000);
    std::string kind;
    std::string action;
    // Asked before the roll is used, since flights are short: while one can be checked, one action
    // in four is a kill.
    if (SavedBeforeTheFlight() && Below(4) == 0) {
        kind = "kill in flight";
        action = KillInFlight();
    } else if (roll < 300 && OpenGuide() && GuideAsksToSlide()) {
        kind = "guided";
        action = "slide as the guide shows";
        // The shift is -50, 0 or 50 canvas units, so the drag need not start exactly at the
        // finger.
        SlideWithTheFinger(game, float(Below(3) - 1) * 50);
    } else if (roll < 300 && OpenGuide() && (GuideAsks() || GuideOpensHole())) {
        kind = "guided";
        action = fmt::format("tap as the guide shows ({})", FollowGuideOrHole(game, 1));
    } else if (roll < 620 && !pressable.empty()) {
        const ScreenNode& chosen = *pressable[Below(int(pressable.size()))];
        kind = "tap";
        action = fmt::format("tap {}", chosen.path);
        game.Tap(chosen.rect.Center());
    } else if (roll < 700) {
        const Vec2 at = anywhere();
        kind = "tap anywhere";
        action = fmt::format("tap {:.0f} {:.0f} ({})", at.x, at.y, game.Tap(at));
    } else if (roll < 770) {
        // With controls on the screen, half the drags start on one; the others start anywhere.
        std::vector<Vec2> points = {
            pressable.empty() || Below(2) ? anywhere() : pressable[Below(int(pressable.size()))]->rect.Center()};
        // One to three more points, so a drag has two to four in all.
        for (int more = 1 + Below(3); more > 0; --more)
            points.push_back(anywhere());
        kind = "drag";
        action = "drag";
        for (const Vec2 point : points)
            action += fmt::format(" {:.0f} {:.0f}", point.x, point.y);
        game.Drag(points);
    } else if (roll < 800) {
        const std::string& text = typings[Below(int(typings.size()))];
        kind = "type";
        // Escaped, so a typed line break or control character cannot garble the trail, and cut so
        // that the 300 letters do not fill it.
        action = fmt::format("type {:?}", text.substr(0, 20));
        game.Type(text);
    } else if (roll < 820) {
        const std::string& key = keys[Below(int(keys.size()))];
        kind = "key";
        action = "key " + key;
        game.Key(key);
    } else if (roll < 960) {
        // Three waits in four last at most 1.5 seconds; the fourth lasts up to 8.
        const double seconds = Below(4) ? Between(0.05, 1.5) : Between(1.5, 8);
        kind = "wait";
        action = fmt::format("wait {:.2f}", seconds);
        game.Wait(seconds);
    } else if (roll < 980) {
        // From a moment to days, and now and then a clock that went back.
        const double seconds = Below(10) == 0 ? -Between(60, 86400) : std::pow(10, Between(0, 5.5));
        kind = "away";
        action = fmt::format("away {:.0f}", seconds);
        game.Away(seconds);
    } else if (roll < 993) {
        // Half the restarts come within 30 seconds. The others are spread evenly over powers of
        // ten, from 10 seconds to 10^5.5, about 316,000 seconds or 3.7 days, so short gaps come up
        // as often as long ones.
        const double later = Below(2) ? Between(0, 30) : std::pow(10, Between(1, 5.5));
        kind = "restart";
        action = fmt::format("restart {:.0f} later", later);
        game.Restart(later);
    } else {
        const double later = Between(0, 120);
        kind = "kill";
        action = fmt::format("kill, start {:.0f} later", later);
        game.Kill();
        game.Restart(later);
    }
    // An action that throws never gets here, so the counts hold only those that were carried
    // through.
    ++counts[kind];
    return action;
}

// Keeps two separate tallies: actions for a guide that does not move on, and game time for touches
// that get no answer.
void Monkey::CheckBlock(double elapsed)
{
    // A fight goes on by itself, and a guide may wait through it.
    const bool fighting = BattleManager::Instance().InBattle;
    const GuidePanel* guide = OpenGuide();
    const std::string shown = guide ? guide->Identity() : "";
    // A guide starts again with the game.
    const bool restarted = trail.back().starts_with("restart") || trail.back().starts_with("kill");
    // A guide newly shown starts at 0, and each later action outside a fight adds 1. The limit is
    // passed at the 501st such action.
    guideActions = shown != lastGuide || restarted ? 0 : guideActions + !fighting;
    lastGuide = shown;
    if (guide && guideActions > longestGuide)
        throw DriverError(fmt::format("the guide {} has held the game for {} actions", shown, guideActions));

    // A fight counts as no block, so it also sets the blocked time back to 0.
    const std::string blocker = fighting ? "" : Blocker(ReadScreen());
    if (blocker.empty()) {
        blockedFor = 0;
        return;
    }
    // The whole action's time is added, even if the block began midway. Blocks of different kinds
    // add up too, since only an unblocked screen resets the sum: 8 and 8 seconds pass, and 5 more
    // make 21, over the limit of 20.
    blockedFor += elapsed;
    longestBlock = std::max(longestBlock, blockedFor);
    if (blockedFor > longestFairBlock)
        throw DriverError(fmt::format("{} has blocked every touch for {:.1f} seconds", blocker, blockedFor));
}

void Monkey::Check()
{
    // Taken before the test for loaded data, so errors logged while the game loads are reported
    // too.
    std::vector<std::string> faults = game.log.TakeErrors();
    if (!GameManager::Instance().isloadedData)
        return;
    const PlayerData& player = PlayerData::Get();
    // Carrots are a BigNumber, so only the sign is passed on: any debt reads "carrots is -1".
    RequireNotNegative(faults, "carrots", GameManager::Instance().curPower < BigNumber(0) ? -1 : 0);
    RequireNotNegative(faults, "diamonds", player.diamond);
    RequireNotNegative(faults, "iron", player.budget);
    RequireNotNegative(faults, "giant points", CardData::Get().giantPoint);
    const ArenaData& arena = ArenaData::Get();
    RequireNotNegative(faults, "arena points", arena.CompetitivePoints);
    RequireNotNegative(faults, "tickets bought", arena.TicketGetCount);
    RequireNotNegative(faults, "giants' tickets used", arena.MoreTicketUseCount);
    Validate<PlayerData, WarData, MilitaryData, MainMissionData, DailyMissionData, GuideData, PlotData, CardData,
             ClueData, ArenaData, ActivityData, MealData, SigninData>(faults);
    // Thrown only at the end, so one message holds all the faults of the step.
    if (!faults.empty())
        throw DriverError(fmt::format("{}", fmt::join(faults, "\n")));
}

void PrepareEarlySave()
{
    // A new player's, with the tutorial at its start.
}

void PrepareMiddleSave()
{
    // Raises the first six industries to level 5 at least and fills the carrots; the lines below
    // add what DueFor does not set.
    DueFor(GuideType::Max, 6);
    PlayerData& player = PlayerData::Get();
    player.epoch = 1;
    player.diamond = 3000;
    player.budget = 400;
    // Read from Config, so the save follows that field, overrides included.
    WarData::Get().curWarLevel = Config::Get().unlockArenaCondition;
    CardData& cards = CardData::Get();
    cards.giantPoint = 200;
    // Giants 1 to 8, each with its own initial stars.
    for (int id = 1; id <= 8; ++id)
        cards.GainGiant(std::to_string(id), CardUtils::GetGiant(std::to_string(id)).initStar);
}

void PrepareLateSave()
{
    DueFor(GuideType::Max, Config::industryCount);
    PlayerData& player = PlayerData::Get();
    player.epoch = 3;
    player.revolutionCount = 3;
    player.diamond = 40000;
    player.budget = 20000;
    WarData::Get().curWarLevel = 16;
    CardData& cards = CardData::Get();
    cards.giantPoint = 5000;
    // Giants 1 to 39: the end is left out here, unlike in the middle save.
    for (int id = 1; id < 40; ++id)
        cards.GainGiant(std::to_string(id), CardUtils::GetGiant(std::to_string(id)).initStar);
    ArenaData::Get().CompetitivePoints = 800;
}
