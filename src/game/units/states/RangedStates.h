#pragma once

#include "game/units/states/MeleeStates.h"

class BowSoldier;
class RemoteSoldier;
class SiegeSoldier;

// In seconds.
struct ShotRule {
    float release = 0.5f, length = 1;
    bool followsAttackSpeed = true, turnsToTarget = true;
    // Clears the clip's triggers before it draws.
    bool resetsTriggers = false;
};

// Salvos follow one another every `interval` seconds whatever the attack speed, and each leaves `release` after it
// began.
struct VolleyRule {
    int salvos = 3;
    float interval = 0.33f, release = 0.165f, clipSpeed = 3;
};

// The defaults are the archer's.
struct RangedRules {
    MarchRule march = {};
    ShotRule shot = {};
    VolleyRule volley = {};
    SwingRule swing = {.state = StateName::NearAttack, .trigger = "any2near_attack"};
    PauseRule pause = {.playsIdle = true};
    // It attacks a target that is already in reach without starting to run.
    bool checksBeforeRunning = true;
};

// Idle, March, Target, Chase, Attack, AttackCD, Dead, Volley, NearAttack, FloatDead and Win.
BaseAI RangedAI(std::string name, BowSoldier& unit, const RangedRules& rules = {});

struct SiegeRules {
    ShotRule shot = {.release = 0.25f, .followsAttackSpeed = false};
    // It chooses its target again at the end of each pause.
    bool retargets = false;
};

// Idle, March, Target, Chase, Attack, AttackCD, Dead, Volley and Daze.
BaseAI SiegeAI(std::string name, SiegeSoldier& unit, const SiegeRules& rules = {});
// The same without Volley and Daze, for a machine that has no skill and is never dazed.
BaseAI UndazedSiegeAI(std::string name, SiegeSoldier& unit, const SiegeRules& rules = {});
