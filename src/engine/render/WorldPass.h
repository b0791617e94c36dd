#pragma once

#include "engine/render/FinishPass.h"
#include "engine/render/FlatPass.h"
#include "engine/render/ModelPass.h"

// Draws the 3D world as the running cameras see it, into the canvas's viewport.
class WorldPass {
public:
    explicit WorldPass(TextureCache& textures) : flats(textures) {}

    // There must be a camera.
    void Draw(int supersampling, RenderStats& stats);

private:
    void DrawList(const Light& light, RenderStats& stats);

    SceneList list;
    ModelPass models;
    FlatPass flats;
    FinishPass finish;
};
