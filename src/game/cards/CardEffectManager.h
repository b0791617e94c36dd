#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/BigNumber.h"
#include "game/core/Singleton.h"

// What the giants' bonuses come to. Each answer is worked out when it is first asked for after a rebuild, and is
// neutral when nothing has the effect. An `id` is an industry's.
class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // An industry's factors of income and of cost; the second of each pair depends on its level.
    double getCardAddition(int id);
    double getCardLevelAddition(int id);
    double getCardReduce(int id);
    BigNumber getCardLevelReduce(int id);
    // Rolls whether an upgrade is free.
    bool getCardUpgradeRandom(int id);
    // Rolls whether an industry upgrade's iron is given twice: 1 or 0.
    int getMoreIron();

    // The fraction by which the pending revolution bonus grows faster.
    double getRevolutionAddition();
    // Extra daily skips of the revolution's cooldown, and minutes off it.
    int getRevolutionCDTime();
    double getRevolutionReduce();
    // What is added to double income: minutes, and to its factor.
    double getDoubleBenefitTime();
    double getDoubleBenefitAddition();
    // Rolls whether an advert is skipped.
    bool getADRandom();
    // Extra daily arena tickets, and refills of them.
    int getArenaMoreTicket();
    int getArenaResetCD();

    void ResetAll() { cache = {}; }

private:
    using ByIndustry = OrderedMap<int, double>;
    using ByIndustryAndStep = OrderedMap<int, OrderedMap<int, double>>;

    struct Cache {
        std::optional<ByIndustryAndStep> CardIndustryLevelAddition, CardIndustryLevelReduce;
        std::optional<ByIndustry> CardIndustryReduce, CardUpgradeRandom;
        std::optional<double> CardRevolutionAddition, CardRevolutionReduce, CardDoubleBenefitTime,
            CardDoubleBenefitAddition, CardADRandomJumpOver;
        std::optional<int> CardRevolutionCDTime, CardArenaTicket, CardArenaResetCD;
    };

    Cache cache;
};
