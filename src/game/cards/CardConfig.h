#pragma once

#include "engine/render/Sprite.h"
#include "game/data/Rows.h"

// A giant's rarity is its highest star minus 2.
ENUMERATION(CardRarity, (None, 0), (R, 1), (SR, 2), (SSR, 3), (SSSR, 4));

// What a giant of one rarity and star multiplies its slot's industry by.
struct RateConfig {
    void Fields(FieldList& fields) { FIELDS(rarity, star, rate); }

    CardRarity rarity = CardRarity::None;
    int star = 0;
    float rate = 0;
};

// The office that goes with one industry.
struct SlotConfig {
    void Fields(FieldList& fields) { FIELDS(slotTitle_localizationId, slotDes_localizationId, slotIcon, slotPos); }
    std::string GetTitle() const;
    std::string GetDes() const;

    std::string slotTitle_localizationId, slotDes_localizationId;
    Sprite slotIcon;
    Vec2 slotPos{0};
};

// The prices, limits and pictures of the giant cards.
struct CardConfig {
    static constexpr int highestStar = 6, lowestMaxStar = 3;

    void Fields(FieldList& fields);
    void Init();

    // Points to raise a giant from star 1 to 6, and points paid for a duplicate of highest star 3 to 6.
    std::vector<int> upgradePoint, transPoint;
    int addGiantPointCount = 0, addGiantPointCD = 0;
    int singleDrawCD = 0, singleDrawDailyCount = 0, multDrawNeedDiamond = 0, reDrawCount = 0;
    // The draws after which an SSSR is certain.
    int singleDrawCount = 0, multDrawCount = 0;
    // By highest star minus 3.
    std::vector<Sprite> cardFrames, cardRarity;
    std::vector<SlotConfig> slotConfig;
    Rows<RateConfig> rateConfig;

    // By star, by highest star, and by rarity and star.
    OrderedMap<int, int> upgradeGiantPoint, transGiantPoint;
    OrderedMap<int, OrderedMap<int, float>> rateDict;
};
