#pragma once

#include "game/cards/GiantConfig.h"
#include "game/core/MonoSingleton.h"

// The collection of giants.
class CardManager : public MonoSingleton<CardManager> {
public:
    void InitConfig() {}

    OrderedMap<std::string, GiantConfig> giantDict;
};
