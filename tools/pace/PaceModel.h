#pragma once

#include "game/core/BigNumber.h"

#include <string>
#include <vector>

class GameManager;
class PlayerData;
struct Intensify;
struct ObjectCap;

// Where the player stands as a visit ends.
struct PaceVisit {
    int day = 0;
    BigNumber totalPower, powerPerSec;
    int industries = 0, levels = 0, research = 0, miracles = 0, revolutions = 0, threshold = 0, epoch = 0, warLevel = 0;
    // In this visit alone.
    int purchases = 0;
    // What the income is made of, by DescribeIncome.
    std::string income;
};

struct PaceReport {
    std::vector<PaceVisit> visits;
    // The seconds of play at which each industry was unlocked.
    std::vector<int> unlockedAt{0};
    // In the first five minutes, the most seconds in a row in which nothing could be bought.
    int longestEarlyWait = 0;
};

// Plays the economy by its real rules, without a screen: three visits of ten minutes a day, a tap a second, and every
// advert on offer. The war and the giants are assumed to go at an even pace; diamonds and side rewards are left out.
// It needs a run whose scene "Boot" has not had a frame, an empty data folder and a stepped clock.
class PaceModel {
public:
    PaceModel();

    PaceReport Play(int days);

private:
    void Visit(int number);
    void AssumeOtherFeatures(int visit);
    void WatchAdvert();
    void Revolve();
    void EnterEpoch();
    bool Tap();
    bool BuyLevels();
    bool CanBuyAnything() const;
    const Intensify* NextResearch() const;
    const ObjectCap* NextIndustry() const;

    GameManager& game;
    PlayerData& player;
    PaceReport report;
};

// The factors of the income of the industry that earns the most, as "industry 9 level 120: milestones 1.2e8, ...", so
// that the model and a played game can be set side by side.
std::string DescribeIncome();
