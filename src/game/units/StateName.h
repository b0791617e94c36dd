#pragma once

#include <string_view>

// The names by which weapons, skills and the states themselves ask a unit for a state.
struct StateName {
    static constexpr std::string_view Idle = "IdleState", March = "MarchState", Target = "TargetState";
    static constexpr std::string_view Chase = "ChaseState", Attack = "AttackState", AttackCD = "AttackCDState";
    static constexpr std::string_view Dead = "DeadState", FloatDead = "FloatDead", Win = "WinState";
    static constexpr std::string_view NearAttack = "NearAttackState", Still = "StillState", Dash = "DashState";
    static constexpr std::string_view Volley = "VolleyState", Daze = "DazeState", Decide = "DecideState";
};
