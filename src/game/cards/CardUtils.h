#pragma once

#include "game/cards/CardConfig.h"
#include "game/cards/GiantConfig.h"

#include <array>

// Questions about giants, and their texts and pictures. What needs a giant's row throws for an id that has none.
class CardUtils {
public:
    // The collection.

    static const GiantConfig& GetGiant(std::string_view giantId);
    static CardRarity GetRarity(int maxStar);
    static bool OwnGiant(std::string_view giantId);
    // 0 for a giant that is not owned.
    static int GetStar(std::string_view giantId);
    // What a duplicate pays, and what an owned giant's next star costs.
    static int GetTransGiantPoint(std::string_view giantId);
    static int GetUpgradePoint(std::string_view giantId);
    // These three are false for a giant that is not owned.
    static bool GiantPointEnough(std::string_view giantId);
    static bool ReachMaxStar(std::string_view giantId);
    static bool CanUpgrade(std::string_view giantId) { return GiantPointEnough(giantId) && !ReachMaxStar(giantId); }
    // All of its members are owned.
    static bool IsActivateGroup(std::string_view groupId);

    // Effects.

    static std::string GetEffectId(EffectType type) { return std::to_string(int(type) + 1); }
    static std::array<double, 2> GetCoe(std::string_view effectId, int effectStar);
    // What the chance of a lucky event is raised by.
    static double GetAdditionProbCoe();
    // The giant that a lucky popup names for this effect, or "" when none has it.
    static std::string GetEffectGiantId(EffectType type);
    static bool ProbEvent(double p);

    // Draws.

    static int CalcTotalDrawWeight();
    // By weight from the whole table, or evenly from a pool. An empty pool gives way to the whole table.
    static std::string GetRanGiantId();
    static std::string GetRanGiantId(const std::vector<std::string>& pool);
    // Whether one of them is of that rarity or better; for SSSR the position of the first, or -1.
    static bool IsDrawSR(const std::vector<std::string>& ids);
    static bool IsDrawSSR(const std::vector<std::string>& ids);
    static int IsDrawSSSR(const std::vector<std::string>& ids);
    static bool IsDrawTargetGiant(const std::vector<std::string>& ids, std::string_view giantId);
    // Gains the giant of a card shown face up, and tells the hub's draw page what a redraw must take back. True when it
    // is new.
    static bool GainCardTemp(const std::string& giantId);
    // The same for a card dealt face down, which shows what it gave when it is turned (CardManager::TurnCard).
    static void GainCardFaceDown(const std::string& giantId);
    // A draw is on offer. Asked every frame.
    static bool CanDraw();
    // One of the giants owned, or "" when there is none.
    static std::string GetRanGainGiantId();
    // The seconds left of a cooldown that began at a saved time.
    static double GetRestTime(double duration, std::string_view beginTime);

    // Descriptions.

    // A line for each target, or one for all of them. Empty for a number of targets that the kind cannot describe.
    static std::string GetEffectDes(std::string_view effectId, int effectStar, const std::vector<int>& fixedCoe,
                                    bool useRedFont);
    // Everything that the collection gives, with equal effects summed. Every line ends in a line feed.
    static std::string GetAllEffecCombineDes();
    static std::string GetRedFontStr(std::string_view des);
    // The name of a target. 0 is all of them.
    static std::string GetFixedCoeStr(EffectType type, int target);
    // Which coefficient is shown as a percentage, or -1.
    static int GetProbCoeIndex(EffectType type);
    // A multiplier, without the noise that a single-precision slot rate brings into it.
    static std::string GetRateStr(double rate);

    // Pictures.

    // The card's picture, and its square portrait. "" gives a placeholder, and so does a card whose id the table lacks.
    static Sprite GetSprite(std::string_view giantId);
    static Sprite GetPortrait(std::string_view giantId);
    static Sprite GetCardFrame(int maxStar);
    static Sprite GetCardRarity(int maxStar);
    static Sprite GetCardDetailFrame(int maxStar);
};
