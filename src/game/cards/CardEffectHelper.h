#pragma once

#include "game/cards/CardManager.h"
#include "game/core/Singleton.h"

// The giants' bonus to the draws themselves.
class CardEffectHelper : public Singleton<CardEffectHelper> {
public:
    int GetExtraSingleDrawCount() const { return CardManager::Instance().WholeTotal(EffectType::ExtraSingleDraws); }
};
