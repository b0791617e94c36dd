#include "driver/Monkey.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "game/core/PendingGrant.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveDataMgr.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using Clocked = std::chrono::steady_clock;

const std::map<std::string, void (*)()> saves = {
    {"early", PrepareEarlySave}, {"middle", PrepareMiddleSave}, {"late", PrepareLateSave}};

double SecondsSince(Clocked::time_point began)
{
    return std::chrono::duration<double>(Clocked::now() - began).count();
}

int Play(uint64_t seed, int actions, int report, const std::string& save, bool echo)
{
    const auto began = Clocked::now();
    try {
        TempFolder data;
        Driver game({.data = data.Path(), .seed = seed, .overrides = {"useComics=false"}});
        game.Prepare(saves.at(save));
        Monkey monkey(game, seed);
        monkey.echo = echo;
        for (int done = 0; done < actions;) {
            const int next = std::min(actions, done + report);
            monkey.Run(next - done);
            done = next;
            fmt::print("{} actions in {:.0f} s, longest block {:.1f} s\n", done, SecondsSince(began),
                       monkey.LongestBlock());
            std::fflush(stdout);
        }
        for (const auto& [kind, count] : monkey.Counts())
            fmt::print("{}: {}\n", kind, count);
        fmt::print("kills that landed in a reward's flight, each followed by a start that found the save before the "
                   "claim: {}\n",
                   monkey.KillsInFlight());
        return 0;
    } catch (const std::exception& error) {
        fmt::print("fault after {:.0f} s: {}\n", SecondsSince(began), error.what());
        return 1;
    }
}

int CountDamagedSets(const fs::path& data)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(data))
        count += entry.path().filename().string().starts_with("Damaged-");
    return count;
}

std::string Now()
{
    return Clock::Now().ToUtc().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

// What began a flight, in short: the panel and the control of a tap, or the kind of any other action.
std::string FlightKind(std::string_view action)
{
    std::string_view path = action.substr(0, action.find(' '));
    if (path == "tap") {
        path = action.substr(4);
        if (const size_t open = path.find('('); open != std::string_view::npos)
            path = path.substr(open + 1, path.find(')', open) - open - 1);
        const size_t panel = path.find('/') + 1, control = path.rfind('/') + 1;
        return fmt::format("tap {} {}", path.substr(panel, path.find('/', panel) - panel), path.substr(control));
    }
    return std::string(path);
}

// Whether two flights were begun on one panel, or by one kind of action other than a tap.
bool OnePanel(std::string_view kind, std::string_view other)
{
    const auto panel = [](std::string_view text) { return text.substr(0, text.find(' ', text.find(' ') + 1)); };
    return panel(kind) == panel(other);
}

// The child's side: loads, says what it found, then plays and says after each action where the game has got to, and
// whether a payment is owed, until it is killed. Each line is "loaded|at|flight|fault SECONDS-PLAYED NOW ...". Now and
// then, with a reward in flight, it says what the save before the claim holds and which action began the flight, and
// waits for the kill.
[[noreturn]] void PlayUntilKilled(const fs::path& data, uint64_t seed, const std::string& now, const std::string& save,
                                  const std::string& lastKilledFlight, int out)
{
    try {
        const int damagedBefore = CountDamagedSets(data);
        Driver game({.data = data, .seed = seed, .now = now, .overrides = {"useComics=false"}});
        if (!save.empty())
            game.Prepare(saves.at(save));
        const size_t errors = game.log.TakeErrors().size();
        dprintf(out, "loaded %.3f %s %d %d %zu %s\n", PlayerData::Get().inGameTime, Now().c_str(),
                CountDamagedSets(data) - damagedBefore, int(SaveDataMgr::Instance().LostSaveFolder().has_value()),
                errors, Monkey::ClaimsAndBalances().c_str());
        Monkey monkey(game, seed);
        std::mt19937_64 random(seed);
        while (true) {
            monkey.Step();
            dprintf(out, "at %.3f %s%s\n", PlayerData::Get().inGameTime, Now().c_str(),
                    PendingGrant::AnyOwed() ? " owed" : "");
            // A flight begun on the panel of the last kill's is let land: a claim that a kill lost is offered
            // again at the start, and would otherwise take every kill.
            if (const auto saved = monkey.SavedBeforeTheFlight();
                saved && random() % 5 == 0 && !OnePanel(FlightKind(monkey.FlightBegunBy()), lastKilledFlight)) {
                dprintf(out, "flight %.3f %s %s %s\n", PlayerData::Get().inGameTime, Now().c_str(), saved->c_str(),
                        monkey.FlightBegunBy().c_str());
                while (true)
                    pause();
            }
        }
    } catch (const std::exception& error) {
        std::string what = error.what();
        std::ranges::replace(what, '\n', ' ');
        dprintf(out, "fault 0 - %s\n", what.c_str());
    }
    _exit(1);
}

struct Line {
    std::string kind;
    double played = 0;
    std::string now, rest;
};

Line Parse(const std::string& text)
{
    Line line;
    std::istringstream words(text);
    words >> line.kind >> line.played >> line.now;
    std::getline(words, line.rest);
    return line;
}

// Reads whole lines until the deadline, until the child is gone, or until it waits in a flight for its kill.
void ReadLines(int in, std::string& pending, std::vector<Line>& lines, double timeout)
{
    const auto until = Clocked::now() + std::chrono::duration<double>(timeout);
    while (true) {
        const int wait = int(std::max(0.0, std::chrono::duration<double, std::milli>(until - Clocked::now()).count()));
        pollfd ready{.fd = in, .events = POLLIN};
        if (poll(&ready, 1, wait) <= 0)
            return;
        char buffer[4096];
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got <= 0)
            return;
        pending.append(buffer, size_t(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back(Parse(pending.substr(0, end)));
        if (!lines.empty() && lines.back().kind == "flight")
            return;
    }
}

// Kills a playing process at random moments, from its first instant to a few seconds into play, and also while a
// reward is in flight, and checks that each next start loads the live set: not the backup, not a new game, no further
// behind than the last state that the killed one reported and, after a kill in flight, with the claims and balances
// of the save before the claim.
int Kill(uint64_t seed, int kills, double longestLife, const std::string& save)
{
    TempFolder data;
    std::mt19937_64 random(seed);
    std::string now = "2027-01-04T10:00:00";
    double lastPlayed = -1;
    int duringLoad = 0, restored = 0, fresh = 0, faults = 0, behindMoreThanASecond = 0, errors = 0;
    int inFlight = 0, newDays = 0, disagreements = 0;
    std::optional<std::string> savedBeforeTheFlight;
    double mostBehind = 0, totalLife = 0;
    std::map<int, int> behindCounts;
    std::map<std::string, int> flightKinds;
    std::string lastKilledFlight;
    const auto began = Clocked::now();
    for (int kill = 0; kill <= kills; ++kill) {
        int pipes[2];
        if (pipe(pipes) != 0)
            throw std::runtime_error("no pipe");
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            PlayUntilKilled(data.Path(), seed + kill, now, kill == 0 ? save : "", lastKilledFlight, pipes[1]);
        }
        close(pipes[1]);
        const double life = kill == kills ? 60 : std::uniform_real_distribution<double>(0, longestLife)(random);
        const auto born = Clocked::now();
        std::string pending;
        std::vector<Line> lines;
        if (kill == kills) {
            // The last start is only read, and then ended.
            while (lines.empty() && SecondsSince(born) < life)
                ReadLines(pipes[0], pending, lines, 0.1);
        } else {
            ReadLines(pipes[0], pending, lines, life);
        }
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ReadLines(pipes[0], pending, lines, 0);
        close(pipes[0]);
        totalLife += SecondsSince(born);

        const auto loaded = std::ranges::find(lines, "loaded", &Line::kind);
        if (loaded == lines.end()) {
            ++duringLoad;
            continue;
        }
        std::istringstream found(loaded->rest);
        int damaged = 0, lost = 0;
        size_t logged = 0;
        std::string claims;
        found >> damaged >> lost >> logged >> claims;
        const auto expected = std::exchange(savedBeforeTheFlight, std::nullopt);
        newDays += expected && !Monkey::OfOneDay(claims, *expected);
        if (expected && Monkey::OfOneDay(claims, *expected) && claims != *expected) {
            ++disagreements;
            fmt::print(
                "start {}: after a kill in flight the save holds\n  {}\nwhere the one before the claim held\n  {}\n",
                kill, claims, *expected);
        }
        restored += damaged > 0;
        fresh += lost;
        errors += logged > 0;
        if (kill > 0 && lastPlayed >= 0) {
            const double behind = lastPlayed - loaded->played;
            mostBehind = std::max(mostBehind, behind);
            behindMoreThanASecond += behind > 1;
            ++behindCounts[int(std::floor(behind))];
            if (behind > 1 || damaged || lost || logged)
                fmt::print("start {}: {:.0f} s played, {:.0f} s reported before the kill; restored {}, new game {}, "
                           "{} errors logged\n",
                           kill, loaded->played, lastPlayed, damaged, lost, logged);
        }
        for (const Line& line : lines) {
            if (line.kind == "fault") {
                ++faults;
                fmt::print("start {}: {}\n", kill, line.rest);
            }
            // While a payment is owed nothing is saved, so the next start may be as far behind as the flight is long.
            if (line.kind == "loaded" || (line.kind == "at" && line.rest.empty()))
                lastPlayed = line.played;
            if (line.kind != "fault")
                now = line.now;
        }
        if (!lines.empty() && lines.back().kind == "flight") {
            ++inFlight;
            const std::string_view rest = Trim(lines.back().rest);
            const size_t end = std::min(rest.find(' '), rest.size());
            savedBeforeTheFlight = std::string(rest.substr(0, end));
            lastKilledFlight = FlightKind(Trim(rest.substr(end)));
            ++flightKinds[lastKilledFlight];
        }
        // The next start comes a little after the last report, so that its clock never goes back.
        now = DateTime::ParseIso(now).value().AddSeconds(10).ToUtc().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
        if (kill % 50 == 0) {
            fmt::print("{} kills in {:.0f} s\n", kill, SecondsSince(began));
            std::fflush(stdout);
        }
    }
    fmt::print("kills: {}, during loading: {}, mean life {:.2f} s\n", kills, duringLoad, totalLife / (kills + 1));
    fmt::print("starts that restored the backup: {}, that began a new game: {}, that logged errors: {}\n", restored,
               fresh, errors);
    fmt::print("monkey faults: {}\n", faults);
    fmt::print("kills in a reward's flight: {}, of which the next start began a new day: {}; the next start found "
               "another save than the one before the claim: {}\n",
               inFlight, newDays, disagreements);
    fmt::print("kills in a reward's flight, by the action that began it:\n");
    for (const auto& [kind, count] : flightKinds)
        fmt::print("  {}: {}\n", kind.empty() ? "before the first action" : kind, count);
    fmt::print("most behind the last reported state: {:.0f} s; more than a second behind: {}\n", mostBehind,
               behindMoreThanASecond);
    for (const auto& [seconds, count] : behindCounts)
        fmt::print("  {} s behind: {} starts\n", seconds, count);
    return restored || fresh || faults || behindMoreThanASecond || errors || disagreements ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    uint64_t seed = 1;
    int actions = 1000, report = 1000, kills = 0;
    double life = 4;
    bool echo = false;
    std::string save = "middle";
    CLI::App app("Plays Warren at random from a prepared save, checking after each action, until a fault.");
    app.add_option("--seed", seed, "The seed of the monkey and of the game")->capture_default_str();
    app.add_option("--actions", actions, "How many actions to take")->capture_default_str();
    app.add_option("--save", save, "Where to start: early, middle or late")
        ->check(CLI::IsMember({"early", "middle", "late"}))
        ->capture_default_str();
    app.add_option("--report", report, "Prints progress after this many actions")->capture_default_str();
    app.add_option("--kills", kills, "Instead plays in a process killed this many times, and checks each next start");
    app.add_option("--life", life, "The longest a killed process lives, in seconds")->capture_default_str();
    app.add_flag("--echo", echo, "Prints each action");
    CLI11_PARSE(app, argc, argv);
    return kills > 0 ? Kill(seed, kills, life, save) : Play(seed, actions, report, save, echo);
}
