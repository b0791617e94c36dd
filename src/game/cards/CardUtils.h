#pragma once

#include "engine/render/Sprite.h"
#include "game/cards/CardManager.h"
#include "game/cards/EffectType.h"

#include <string>

class CardUtils {
public:
    static Sprite GetSprite(const std::string& giantId)
    {
        return Sprite::Find("Sprites/Card/" + CardManager::Instance().giantDict.at(giantId).iconName);
    }
    // The giant that a lucky popup names for this effect, or "" when none has it.
    static std::string GetEffectGiantId(EffectType /*type*/) { return {}; }
    // A draw is on offer. Asked every frame.
    static bool CanDraw() { return false; }
    // One of the giants owned, or "" when there is none.
    static std::string GetRanGainGiantId() { return {}; }
};
