#pragma once

#include "engine/base/OrderedMap.h"
#include "game/cards/AdditionData.h"
#include "game/cards/GiantConfig.h"
#include "game/core/MonoSingleton.h"

#include <span>

// The giant tables, the way giants join the collection, and the bonuses that the collection gives. Until InitConfig
// there are no giants and no bonuses. Saved ids that the tables lack stay in the save, and count for nothing.
class CardManager : public MonoSingleton<CardManager> {
public:
    // Gaining this giant spares the player the next advert.
    static constexpr std::string_view adFreeGiantId = "12";

    // Reads the tables, the first time, and builds the bonuses. A mistake in a table throws DataError.
    void InitConfig();

    // False for a giant that is owned already, which pays giant points instead. A temporary gain is one that a redraw
    // may take back: it gives no bonus until the next rebuild. `type` is the channel reported to analytics.
    bool GainCard(const std::string& giantId, bool isTempGain, std::string_view type);
    // A card dealt face down: its giant is owned, or its points paid, and saved at once, so that a kill keeps what the
    // draw cost; but a new giant is shown, lit on the red points and reported only by TurnCard, as a temporary gain.
    bool GainCardFaceDown(const std::string& giantId);
    // Turns a dealt card, and answers whether it shows its giant new: the first card of a giant that was new to the
    // deal does, and any other card is a duplicate, whose points the deal paid.
    bool TurnCard(const std::string& giantId);
    // Shows the giants of the cards still face down, in the order dealt, as if they were turned now.
    void TurnRemainingCards();
    // Spends giant points on the next star. False, with nothing changed, when they do not suffice or no star is left.
    bool UpgradeStar(const std::string& giantId);
    // Reaches the clue of ten giants, if that many are owned.
    void CheckTenGiants() const;
    // In the order gained.
    std::vector<std::string> OwnedGiants() const;

    // Rebuilds every bonus from the collection, and then the income.
    void CalcAllAddition();
    // Null when nothing has the effect. A list lasts until the next rebuild.
    const std::vector<AdditionData>* GetAdditionList(EffectType type) const;
    const std::vector<AdditionData>* GetAdditionList(std::string_view effectId) const;
    // The same, but empty in place of null.
    std::span<const AdditionData> Additions(EffectType type) const;
    // Sums of coe1: of all entries, of all with each cut to an integer, and of those that list a target.
    double Total(EffectType type) const;
    int WholeTotal(EffectType type) const;
    double TotalFor(EffectType type, int target) const;
    double GetIndustryAddition(int industryId) const { return industryAddition.ValueOr(industryId, 1); }

    // By effect id: giants first, then groups.
    OrderedMap<std::string, std::vector<AdditionData>> addition;
    OrderedMap<int, double> industryAddition;

    OrderedMap<std::string, GiantConfig> giantDict;
    OrderedMap<std::string, GroupConfig> groupDict;
    OrderedMap<std::string, EffectConfig> effectDict;
    // The running sum of the draw weights, in table order.
    std::vector<int> drawWeightSection;
    // The ids that can be drawn.
    std::vector<std::string> giantSSSR, giantSSR, giantSR, giantR;

private:
    void ReadGiantConfig();
    void ReadGroupConfig();
    void ReadEffectConfig();
    void InitEachRarityGiantDict();
    void CalcDrawWeightSection();

    void OwnNewCard(const std::string& giantId);
    // The free advert, the red points, the report and, for a lasting gain, the clue of ten giants.
    void ShowNewCard(const std::string& giantId, bool isTempGain, std::string_view type);
    void GainTransGiantPoint(const std::string& giantId);
    void ActivateCompleteGroups();

    AdditionData& AddEffect(const std::string& effectId, int star, const std::vector<int>& targets);
    void ApplySlots();
};
