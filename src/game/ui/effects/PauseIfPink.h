#pragma once

#include "engine/scene/Component.h"

class Renderer;

// A developer's aid: stops the game's time at a frame with pure magenta in it, the colour with which to mark what
// should never show. It does nothing in a player's run.
class PauseIfPink : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Inspect(const Renderer& renderer);
};
