#pragma once

#include <string>

// The ten slots, one for each industry and numbered like them. A giant in a slot multiplies that industry's output.
class SlotUtils {
public:
    // Where a giant is, as seen from one slot.
    static constexpr int inThisSlot = 1, inAnotherSlot = 0, inNoSlot = -1;

    // "" for an empty slot.
    static std::string GetGiant(int industryIndex);
    static bool IsEmpty(int industryIndex) { return GetGiant(industryIndex).empty(); }
    // -1 when it is in none.
    static int GetSlotIndex(const std::string& giantId);
    static int GetSlotGiantState(int industryId, const std::string& giantId);
    // The giant in the slot has this industry among its targets.
    static bool AdditionCurIndustry(int industryId);

    // The multiplier that a giant gives in a slot, and its two factors. All are 1 for "".
    static double GetRate(const std::string& giantId, int industryIndex);
    static double GetRarityAndStarRate(const std::string& giantId);
    static double GetGiantRate(const std::string& giantId, int industryIndex);

    // Puts the giant in the slot, from wherever it was, or takes it out if it is there. Saves and rebuilds the bonuses.
    static void Choose(int industryIndex, const std::string& giantId);
};
