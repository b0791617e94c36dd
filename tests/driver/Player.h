#pragma once

#include "driver/Driver.h"
#include "game/warmap/AreaGrid.h"

#include <set>

// A sensible player who only taps, drags and goes away: follows the guide when one is up, and otherwise takes what
// the screens offer, adverts included. Each operation answers whether it did something.
class Player {
public:
    explicit Player(Driver& game) : game(game) {}

    // Sits through the opening comic, tapping on as it asks.
    void PassComic();
    // Does what the open guide asks next, once it asks. False when no guide is open.
    bool FollowGuide();
    // One free move: a popup answered, a battle played out, a revolution, research, an industry, troops or the war.
    bool Act();
    // Buys the newest industry's row that can be paid for, on the industry list.
    bool BuyIndustry();
    // Begins the battle that is on, drawing an army if none stands, plays it out and leaves it.
    bool PlayOutBattle();
    // Reads a plot, or takes the offline income, a passed level or a revolution's result.
    bool AnswerPopups();

    // What has been done so far. Purchases are levels and research bought with carrots, and troops trained with iron.
    int purchases = 0, battlesWon = 0, battlesLost = 0, arenaFights = 0, bossFights = 0, adverts = 0;
    // The game second of each purchase, and the spans of the battles played out, wherever they were fought.
    std::vector<double> purchasedAt;
    std::vector<std::pair<double, double>> battleSpans;
    // Game seconds spent on each kind of move, "idle" for a second with nothing to do.
    std::map<std::string, double, std::less<>> timeSpent;

private:
    bool Idle();
    void Bought();
    bool Revolve();
    bool Research();
    bool TrainTroops();
    bool EnterEpoch();
    bool DoubleIncome();
    bool TakeMiracles();
    bool GoToWar();
    // Opens the World tab and the feature behind the button, giving a name if one is asked for.
    bool OpenWorld(std::string_view button);
    // Types a name into the name panel that shows.
    void GiveName();
    bool FightInArena();
    bool FightTheBoss();
    // Taps the area and waits while the avatar walks.
    void WalkTo(AreaKey area);
    // Takes what the popup over the war map offers; false when none shows within a moment.
    bool AnswerWarPopup();
    void DrawArmy();
    // Sits through the advert that a press has offered, if one shows.
    bool TakeAdvert();
    // Taps the target if it is there to press, brought into view first unless it always is, then waits.
    bool TapIfPressable(std::string_view target, double thenWait = 0.5, bool reveal = true);
    void ShowDevelop();

    Driver& game;
    // Game seconds at which each kind of move was last tried.
    std::map<std::string, double, std::less<>> lastTried;
    bool Due(std::string_view move, double seconds);
    // Makes the move, adding its time to timeSpent.
    bool Timed(std::string_view move, bool (Player::*make)());
    // The camps lost to, by area, with the army's strength and the game second when they were.
    struct Loss {
        int strength = 0;
        double at = 0;
    };
    std::map<AreaKey, Loss> beatenAt;
    // Counts the battles lost, and the count when an army was last drawn: each loss draws the next one otherwise.
    int formationTurn = 0, drawnTurn = 0;
};

// The way to an area over open ground, past nothing that would stop the avatar (a carrot field opens its popup);
// empty when there is none.
std::vector<AreaKey> RouteOnTheMap(AreaKey to);
