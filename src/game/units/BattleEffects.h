#pragma once

#include "engine/scene/Templates.h"
#include "game/units/SoldierType.h"

#include <span>

class Collider;

// What fighting looks and sounds like. An empty path or list gives nothing.
struct BattleEffects {
    // A pooled copy of a template below "Effect/".
    static Ref<Node> Show(const TemplatePath& effect, float seconds, Vec3 position);
    // One of the sounds: on the voices of a class of soldier, or on a voice of its own.
    static void PlayOneOf(std::span<const std::string> sounds, SoldierGroupType track);
    static void PlayOneOf(std::span<const std::string> sounds);
    static void ShakeCamera();
};

// The sounds and the effect of a blow that lands.
struct HitFeedback {
    // As a unit's template names them.
    void Fields(FieldList& fields);
    // Where the victim is nearest to the weapon.
    void ShowEffect(const Collider& victim, const Node& weapon, std::optional<Vec3> facing = {}) const;

    std::vector<std::string> sounds;
    TemplatePath effect;
    float duration = 0.5f;
};
