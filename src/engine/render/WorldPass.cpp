/*
 * Draws the world once per camera and then hands the result to the finish pass. Draw gathers each
 * camera's view into the shared list, and DrawList paints it: solid models first, then flats below
 * the air order, then translucent models and the remaining flats. A running post effect on a
 * camera's node is rendered before the finish.
 */
#include "engine/render/WorldPass.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

#include <climits>

namespace {

PostEffect* FindEffect(const std::vector<Ref<Camera>>& cameras)
{
    for (const Ref<Camera>& camera : cameras)
        if (PostEffect* effect = camera->GetNode().Peek<PostEffect>(); effect && effect->IsRunning())
            return effect;
    return nullptr;
}

} // namespace

void WorldPass::Draw(int supersampling, RenderStats& stats)
{
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const std::vector<Ref<Light>>& lights = Stage<Light>::All();
    const Light noon;
    // The last light on the stage wins; with none, a default light shines straight down.
    const Light& light = lights.empty() ? noon : *lights.back();
    const Vec3 sun = lights.empty() ? Vec3(0, -1, 0) : light.Direction();

    glActiveTexture(GL_TEXTURE0);
    finish.Begin(Canvas::Viewport(), supersampling, light);
    // A later camera gets a nearer range of depths. Clearing them instead would lose the earlier one's outlines.
    float farthest = 1;
    for (const Ref<Camera>& camera : cameras) {
        // The first camera gets depths 0 to 1, the second 0 to 0.5, the third 0 to 0.25.
        glDepthRangef(0, std::exchange(farthest, farthest / 2));
        list.Gather(*camera, light, sun);
        DrawList(light, stats);
    }
    glDepthRangef(0, 1);

    PostEffect* effect = FindEffect(cameras);
    if (effect)
        Guarded("drawing", [&] { effect->OnRender(); });
    finish.End(*cameras.front(), light, effect, stats);
}

void WorldPass::DrawList(const Light& light, RenderStats& stats)
{
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    models.Prepare(list, light);
    models.DrawSolid(list, stats);

    // From here on things are tested against the solid models' depths but leave none of their own.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by their alpha. The last two factors leave the target's
    // alpha as it was.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    flats.Draw(list, light, INT_MIN, SceneList::airOrder, stats);

    // What hangs in the air also covers the outlines behind it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    models.DrawTranslucent(list, stats);
    flats.Draw(list, light, SceneList::airOrder, INT_MAX, stats);
}
