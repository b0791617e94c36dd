#pragma once

#include "driver/Driver.h"
#include "engine/platform/DateTime.h"

#include <map>
#include <optional>
#include <random>

// Plays the real game at random: it taps what the screen offers and now and then anywhere, drags, types, presses keys,
// waits, goes away and starts again, on a generator of its own so that the game's random numbers stay the game's. After
// each action it checks that nothing went wrong, and throws DriverError with the actions that led there when
// something did: a logged error, a negative balance, a record that would not load again, or a block on touches that
// outlasts what holds it. Now and then it kills the game while a reward is in flight, and checks that the next start
// finds the claims and balances as they were before the claim: the save holds a claim with its payment, or neither.
class Monkey {
public:
    Monkey(Driver& game, uint64_t seed);

    void Step();
    void Run(int actions);

    // The balances and the claims that are taken once, as one text without blanks.
    static std::string ClaimsAndBalances();
    // Whether two such texts are of the same game day: a new one renews the daily claims as the game starts.
    static bool OfOneDay(std::string_view claims, std::string_view others);
    // What the last save before the reward now in flight holds, if one is in flight and it has not waited so long that
    // the payment may have been made early.
    std::optional<std::string> SavedBeforeTheFlight() const;
    // The action during which the payments now owed began to be owed.
    const std::string& FlightBegunBy() const { return owedAfter; }
    // Kills that landed in a flight, and those among them that found the save as it was before.
    int KillsInFlight() const { return killsInFlight; }

    // How often each kind of action was taken.
    const std::map<std::string, int>& Counts() const { return counts; }
    // Seconds of game time spent blocked, at most, in one stretch.
    double LongestBlock() const { return longestBlock; }

    // A block on touches that lasts longer than this, in game time, is a fault: no reward's flight, server request or
    // scene load takes so long.
    static constexpr double longestFairBlock = 20;
    // A guide asks for a press or two a step, and the monkey presses what is offered more often than not: a guide
    // still open after so many actions does not take the presses it asks for.
    static constexpr int longestGuide = 500;

    // Prints each action as it is taken.
    bool echo = false;

private:
    std::string Act();
    std::string KillInFlight();
    // Notes at the end of each frame what the save holds when no payment is owed.
    void WatchFrames();
    void NoteSettled();
    void Check();
    void CheckBlock(double elapsed);
    int Below(int count);
    double Between(double low, double high);

    Driver& game;
    std::mt19937_64 random;
    std::map<std::string, int> counts;
    // The last actions, newest last.
    std::vector<std::string> trail;
    double blockedFor = 0, longestBlock = 0;
    std::string lastGuide;
    int guideActions = 0;
    int steps = 0;
    // The claims and balances at the end of the last frame that owed nothing, and when payments began to be owed since.
    Object watcher;
    std::string settled;
    std::optional<DateTime> owedSince;
    std::string owedAfter;
    int killsInFlight = 0;
};

// Prepared saves for the monkey to start from, applied with Driver::Prepare: a new player's with the tutorial at
// its start, one in the middle of the second epoch, and one far on, with the arena open and most giants owned.
void PrepareEarlySave();
void PrepareMiddleSave();
void PrepareLateSave();
