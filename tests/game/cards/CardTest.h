#pragma once

#include "game/GameTest.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"

// A booted game, in which a test can make up giants with the effects that it needs.
class CardTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    static CardManager& Cards() { return CardManager::Instance(); }
    static bool Gain(const std::string& id) { return Cards().GainCard(id, false, "抽卡"); }

    // The first giant of a kind gets its values at star 1, and the second at star 2. Both are R.
    static std::string Give(EffectType type, std::vector<int> targets, double coe1, double coe2 = 0)
    {
        EffectConfig& effect = Cards().effectDict.at(CardUtils::GetEffectId(type));
        const int star = Cards().GetAdditionList(type) ? 2 : 1;
        (star == 1 ? effect.coe1_star1 : effect.coe1_star2) = coe1;
        (star == 1 ? effect.coe2_star1 : effect.coe2_star2) = coe2;

        GiantConfig giant = CardUtils::GetGiant("1");
        giant.giantId = std::to_string(Cards().giantDict.size() + 1);
        giant.initStar = star;
        giant.maxStar = 3;
        giant.effectId = effect.effectId;
        giant.fixedCoe = std::move(targets);
        Cards().giantDict.Insert(giant.giantId, giant);
        Gain(giant.giantId);
        return giant.giantId;
    }
    static void LoseAll()
    {
        CardData::Get().giant.clear();
        CardData::Get().giantStar.clear();
        Cards().CalcAllAddition();
    }
};
