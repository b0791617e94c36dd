#pragma once

#include "game/core/MonoSingleton.h"
#include "game/progression/GameRewardType.h"

struct SigninConfig {
    int day = 0;
    GameRewardType rewardType = GameRewardType::Coin;
    std::string coe;
};

// The rewards of the seven-day sign-in.
class SigninManager : public MonoSingleton<SigninManager> {
public:
    static constexpr std::string_view SIGNIN_PATH = "Config/Signin/Signin";

    // Reads the table, the first time.
    void Init();

    OrderedMap<int, SigninConfig> config;
};
