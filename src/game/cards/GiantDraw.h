#pragma once

#include <string>
#include <vector>

// Which giants a draw deals, and the counters that make an SSSR certain in the end.
class GiantDraw {
public:
    using Ids = std::vector<std::string>;

    static constexpr int drawCount = 5;

    // A redraw does not count toward the certain SSSR, but is forced like the deal that it replaces.
    static Ids PickSingle(bool isRedraw);
    static Ids PickFive(bool isRedraw);
    // The tutorial's free draw, which counts for nothing.
    static Ids PickForGuide();
    // One of each rarity, and a second SSSR.
    static Ids PickForDeveloper();

    // When a draw ends: starts the count anew if an SSSR is among the cards kept. Saves.
    static void CheckMustDrawSSSRCount(bool isSingle, const Ids& kept);
    // The draws, the next one included, within which an SSSR is certain.
    static int DrawsUntilSSSR(bool isSingle);
    // Undoes what turned cards gave: the new giants with their groups, and the points of duplicates, as far as they
    // are left: the balance stays at zero or above, and a shortfall is logged as an error. Saves.
    static void TakeBack(const Ids& newGiants, int points);
};
