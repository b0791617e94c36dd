#pragma once

#include "game/core/MonoSingleton.h"

// The rewards of the seven-day sign-in.
class SigninManager : public MonoSingleton<SigninManager> {
public:
    void Init() {}
};
