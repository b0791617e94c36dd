#pragma once

#include "game/core/MonoSingleton.h"

// The collection of giants.
class CardManager : public MonoSingleton<CardManager> {
public:
    void InitConfig() {}
};
