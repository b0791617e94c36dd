/*
 * Draws 3D dolls through a camera into a small offscreen window and checks the colour at world
 * points, or the renderer's statistics. ColorAt draws afresh before it reads, so a test may change
 * a material, a sight or a camera and ask at once. The light adds no shading, so a doll shows its
 * plain team colour and the background is green, which makes blends easy to work out. Draw returns
 * the statistics of the frame just drawn.
 */
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "support/ModelTest.h"

namespace {

const Vec3 red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), black(0);

// Even white light and a green sky, in a window with black side bars.
class WorldPassTest : public ModelTest {
protected:
    Node& AddDoll(Vec3 at, const char* team)
    {
        Node& doll =
            Build(fmt::format("{{ModelRenderer: {{model: Models/Doll, material: {{team: '{}'}}}}, Animator: }}", team));
        doll.SetPosition(at);
        return doll;
    }
    RenderStats Draw()
    {
        Frames();
        renderer.Draw();
        return renderer.Stats();
    }
    Vec3 ColorAt(Vec3 world)
    {
        Draw();
        const glm::ivec2 pixel = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and bitmap rows from the top, so y is flipped
        // within the 200 rows.
        return Vec3(renderer.ReadPixels().At(pixel.x, 199 - pixel.y)) / 255.0f;
    }

    Window window{Window::Offscreen{{200, 200}}};
    Renderer renderer;
    Camera& camera = *Build("{at: [0, 0.5, -10], Camera: }").Get<Camera>();
    // Without sun, and with the same white from above and below, the direction of a face does not
    // change its colour.
    Light& light =
        *Build("Light: {sun: '#000000', skyLight: '#ffffff', groundLight: '#ffffff', sky: '#00ff00'}").Get<Light>();
};

TEST_F(WorldPassTest, EachInstanceHasItsOwnPlaceAndMaterial)
{
    AddDoll({-1.5f, 0, 0}, "#0000ff");
    ModelRenderer& other = *AddDoll({1.5f, 0, 0}, "#ff0000").Get<ModelRenderer>();
    EXPECT_THAT(ColorAt({-1.5f, 0.5f, 0}), IsAt(blue));
    EXPECT_THAT(ColorAt({1.5f, 0.5f, 0}), IsAt(red));
    EXPECT_THAT(ColorAt({0, 3, 0}), IsAt(green));
    // This point lies beyond the camera's picture, in the side bar.
    EXPECT_THAT(ColorAt({4, 3, 0}), IsAt(black));

    other.material.SetFloat("_Opacity", 0.25f);
    // A quarter of the red over the green sky. The other doll shares the model but not this
    // material.
    EXPECT_THAT(ColorAt({1.5f, 0.5f, 0}), IsAt(Vec3(0.25f, 0.75f, 0)));
}

// A faded thing that gives way tints neither a soldier behind it nor is it missing elsewhere; one that does not give
// way, or a soldier that is not seen through, blend as any two translucent things do.
TEST_F(WorldPassTest, WhatIsSeenThroughKeepsItsColourBehindWhatGivesWay)
{
    ModelRenderer& soldier = *AddDoll({0, 0, 0}, "#0000ff").Get<ModelRenderer>();
    ModelRenderer& tree = *AddDoll({0, 0, -3}, "#ff0000").Get<ModelRenderer>();
    // The tree stands between the camera and the soldier, and its size lets it reach above him,
    // where only the sky is behind it.
    tree.GetNode().SetScale(Vec3(3));
    tree.material.SetFloat("_Opacity", 0.5f);
    const Vec3 mixed(0.5f, 0, 0.5f), overSky(0.5f, 0.5f, 0);
    struct Case {
        Sight soldier, tree;
        Vec3 overSoldier;
    };
    // Only the pairing of SeenThrough with GivesWay keeps the soldier pure blue. If either side is
    // Plain, the tree's half red mixes with him. Over the sky the tree looks the same in all three
    // cases.
    for (const auto& [soldierSight, treeSight, overSoldier] :
         {Case{Sight::SeenThrough, Sight::GivesWay, blue}, Case{Sight::Plain, Sight::GivesWay, mixed},
          Case{Sight::SeenThrough, Sight::Plain, mixed}}) {
        soldier.sight = soldierSight;
        tree.sight = treeSight;
        EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsAt(overSoldier));
        EXPECT_THAT(ColorAt({0, 2.5f, -3}), IsAt(overSky));
    }
}

// What flies overhead is whole where nothing seen through lies behind it, and lets a soldier under it show through,
// laid over it once however many fly there. Faded things give way to it as they do to soldiers.
TEST_F(WorldPassTest, WhatFliesOverheadLetsWhatIsSeenThroughShowUnderIt)
{
    light.overheadOpacity = 0.25f;
    ModelRenderer& soldier = *AddDoll({0, 0, 0}, "#0000ff").Get<ModelRenderer>();
    std::vector<ModelRenderer*> flyers;
    // Two flyers, one behind the other, prove that the layer is laid on once. Blending both at
    // 0.25 would give 1 - 0.75 * 0.75 = 0.44 red instead of 0.25.
    for (const float z : {-3.0f, -4.0f}) {
        flyers.push_back(&*AddDoll({0, 0, z}, "#ff0000").Get<ModelRenderer>());
        flyers.back()->GetNode().SetScale(Vec3(3));
    }
    // Between the camera and the flyers, above the soldier.
    ModelRenderer& tree = *AddDoll({0, 1.2f, -6}, "#00ff00").Get<ModelRenderer>();
    tree.GetNode().SetScale(Vec3(0.5f));
    tree.material.SetFloat("_Opacity", 0.5f);
    tree.sight = Sight::GivesWay;
    // A quarter of the flyers' red over three quarters of the soldier's blue.
    const Vec3 seenUnder(0.25f, 0, 0.75f);
    struct Case {
        Sight soldier, flyer;
        Vec3 overSoldier, overTheTree;
    };
    // The flyers are see-through only when they are Overhead and the soldier is SeenThrough. The
    // tree gives way to Overhead flyers whatever the soldier's sight, but over Plain ones it
    // blends to half red, half green.
    for (const auto& [soldierSight, flyerSight, overSoldier, overTheTree] :
         {Case{Sight::SeenThrough, Sight::Overhead, seenUnder, red}, Case{Sight::Plain, Sight::Overhead, red, red},
          Case{Sight::SeenThrough, Sight::Plain, red, Vec3(0.5f, 0.5f, 0)}}) {
        soldier.sight = soldierSight;
        for (ModelRenderer* flyer : flyers)
            flyer->sight = flyerSight;
        EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsAt(overSoldier));
        // No soldier lies behind this point, so the flyer stays whole in every case.
        EXPECT_THAT(ColorAt({1.2f, 2.8f, -3}), IsAt(red));
        EXPECT_THAT(ColorAt({0, 1.45f, -6}), IsAt(overTheTree));
    }
}

TEST_F(WorldPassTest, DrawCallsDoNotGrowWithTheArmyAndWhatIsUnseenIsNotDrawn)
{
    AddDoll({0, 0, 0}, "#0000ff");
    // The baseline for one doll, shadows included.
    const RenderStats one = Draw();
    for (int i = 1; i < 500; ++i)
        AddDoll({0, 0, float(i) / 10}, i % 2 ? "#ff0000" : "#0000ff");
    // This doll is behind the camera, which stands at z = -10, and the next is far off to the
    // side. Neither may add to the 500 that count.
    AddDoll({0, 0, -30}, "#ff0000");
    AddDoll({50, 0, 0}, "#ff0000");
    EXPECT_EQ(Draw().drawCalls, one.drawCalls);
    EXPECT_EQ(Draw().triangles, one.triangles * 500);

    light.shadows = false;
    // Without the shadow pass, what remains is the Doll's own 36 triangles for each instance.
    EXPECT_EQ(Draw().triangles, 36 * 500);
}

TEST_F(WorldPassTest, ALaterCameraDrawsItsOwnLayersOnTop)
{
    AddDoll({0, 0, 0}, "#0000ff");
    // Farther from the camera than the blue doll, so a single camera hides it.
    AddDoll({0, 0, 5}, "#ff0000").layer = 3;
    EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsAt(blue));

    camera.cullingMask = LayerMask::Of(0);
    // A child of the first camera, so it looks from the same place. Its higher depth makes it draw
    // later, and the red doll covers the nearer blue one.
    Build("Camera: {depth: 1}", &camera.GetNode()).Get<Camera>()->cullingMask = LayerMask::Of(3);
    EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsAt(red));
}

TEST_F(WorldPassTest, APostEffectGetsItsFloatsAndAnUnusableOneLeavesThePicturePlain)
{
    resources.Write("Shaders/Redden.glsl", "uniform sampler2D picture; uniform float _Red; in vec2 uv; out vec4 result;"
                                           "void main() { result = texture(picture, uv) + vec4(_Red, 0, 0, 0); }");
    PostEffect& effect = camera.GetNode().Add<PostEffect>();
    effect.shader = "Redden";
    effect.SetFloat("_Red", 1);
    // No doll was added, so the effect adds its red to the green sky.
    EXPECT_THAT(ColorAt({0, 0, 0}), IsAt(red + green));

    effect.shader = "Missing";
    EXPECT_THAT(ColorAt({0, 0, 0}), IsAt(green));
    Draw();
    // Two draws with the missing shader log a single error, not one for each frame.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
