#pragma once

#include "engine/render/Sprite.h"
#include "game/progression/GameRewardType.h"

// A later day, the next one to claim (which may have to wait for tomorrow), and one that is claimed.
enum class SigninState { NullState, UnfinishSignin, CurSignin, FinishSignin };

// The rules of the sign-in. Its days count claims, not dates.
class SigninHelper {
public:
    // Today's reward is waiting.
    static bool CanSignin();
    static SigninState GetState(int day);
    static Sprite GetRewardIcon(GameRewardType rewardType, const std::string& coe);
};
