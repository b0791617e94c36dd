#pragma once

#include "game/data/SaveJsonData.h"

// The giants and groups that the player has, and the state of the draws.
class CardData : public SaveRecord<CardData> {
public:
    static constexpr std::string_view fileName = "CardData.json";

    void Validate() const override;

    // The slots are "1" to "10", and any other throws. "" is an empty slot.
    std::string GetSlotGiantId(std::string_view slotId);

    // These save. Gaining a giant that is owned already, or raising one that is not, throws.
    void GainGiant(const std::string& giantId, int star);
    void GainGroup(const std::string& groupId);
    void GainPoint(int point, std::string_view method);
    void UpgradeStar(const std::string& giantId);
    bool ConsumePoint(int point);

    bool isFirstMultDraw = true;
    int giantPoint = 0;
    // Ids, in the order gained.
    std::vector<std::string> giant, group;
    OrderedMap<std::string, int> giantStar;
    OrderedMap<std::string, std::string> slotDict;
    bool firstDrawSR = true, firstDrawSSR = true, firstDrawSSSR = true;
    // Today's.
    int addGiantPointCount = 0, singleDrawCount = 0;
    std::string singleDrawBeginTime = "0", addGiantPointBeginTime = "0";
    // 1 by rarity, 2 by star.
    int sortType = 1;
    bool unlockNewGroup = false, unlockNewGiant = false;
    // New giants of the open deal whose cards are still face down: owned already, but not yet shown as new, lit on
    // the red points or reported. What a kill leaves here is shown when the game next starts.
    std::vector<std::string> unturnedGiant;
    // The draws that count toward a certain SSSR.
    int singleDrawCounter = 0, multDrawCounter = 0;
    bool showFinishDrawConfirmPage = true;

private:
    void RecordFields(FieldList& fields) override;
    void SetDefaults() override { AddEmptySlots(); }
    void AddEmptySlots();
};
