/*
 * Checks the visual effects one at a time on small nodes built from text: frame animations, a
 * number's punch, endless movements, scale steps and the covers of map areas. A test starts an
 * effect, runs time to a chosen moment and reads the sprite, text, placement or mesh that it left.
 * The moments lie between the changes, so that small differences in frame timing do not matter.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/ShaderExtension.h"
#include "game/ui/effects/TweenAnima.h"
#include "game/ui/effects/UI_2DEffect.h"
#include "game/warmap/panels/UI_Area.h"
#include "support/EngineTest.h"

namespace {

using Effects = EngineTest;

TEST_F(Effects, FrameEventsFireOnceInTheOrderGivenAndMayPlayTheEffectAgain)
{
    UI_2DEffect& effect = *Build("{Image: {}, UI_2DEffect: {TotalFrameCount: 10}}").Get<UI_2DEffect>();
    std::vector<int> fired;
    // Adds the frame shown to the mark of the registration, so 304 means that the event marked 300
    // fired on frame 4.
    const auto note = [&](int mark) { return [&, mark](int shown) { fired.push_back(mark + shown); }; };
    effect.Play();
    // This one stops and restarts the effect from inside its own event. The new registration must
    // wait for frame 10 of the second play, and the events already fired must not fire again.
    effect.RegisterFrameEvent(10, &effect, [&](int) {
        effect.Stop();
        effect.Play();
        effect.RegisterFrameEvent(10, &effect, note(400));
    });
    effect.RegisterFrameEvent(4, &effect, note(300));
    effect.RegisterFrameEvent(1, &effect, note(100));
    effect.RegisterFrameEvent(0, &effect, note(200));
    effect.Pause();
    // Paused on frame 1, the effect still delivers the events for frames 1 and 0, in the order
    // they were registered, and gets no further.
    Run(1);
    EXPECT_THAT(fired, testing::ElementsAre(101, 201));
    effect.Continue();
    Run(1);
    EXPECT_THAT(fired, testing::ElementsAre(101, 201, 304, 410));
    EXPECT_FALSE(effect.isPlaying);
}

TEST_F(Effects, FramesAreFoundByNumberAndAMissingOneIsAGap)
{
    Node& node = Build(R"(
Image:
UI_2DEffect: {resourcePath: "Sprites/ObjectIcon/ObjectIcon_{0}", numFormation: "0", TotalFrameCount: 12, revert: true,
              FrameRate: 2})");
    const Image& image = *node.Get<Image>();
    EXPECT_FALSE(image.IsEnabled());
    node.Get<UI_2DEffect>()->Play();
    // The play runs backwards and begins at a number without a sprite, so the image stays hidden.
    EXPECT_FALSE(image.IsEnabled());
    // At 2 frames a second the number changes each half second: 10 is due at 0.6 and 9 at 1.1.
    Run(0.6);
    EXPECT_EQ(image.GetSprite().Path(), "Sprites/ObjectIcon/ObjectIcon_10");
    Run(0.5);
    EXPECT_EQ(image.GetSprite().Path(), "Sprites/ObjectIcon/ObjectIcon_9");
    EXPECT_TRUE(image.IsEnabled());
}

TEST_F(Effects, ANumberChangesAtThePeakOfItsPunch)
{
    const Ref<Text> text = Build("Text: {text: old}").Get<Text>();
    TextEffectExtensions::DoBigger(text, "new");
    Run(0.05);
    EXPECT_EQ(text->GetText(), "old");
    Run(0.2);
    // This punch brings no text of its own, so the "new" from the first must remain.
    TextEffectExtensions::DoBigger(text);
    Run(0.25);
    EXPECT_EQ(text->GetText(), "new");
    EXPECT_EQ(text->GetNode().Scale(), Vec3(1));
}

TEST_F(Effects, LoopsKeepMovingAndLeaveTheirNodeAsTheyFoundIt)
{
    for (const char* effect :
         {"UI_Effect: {}", "UI_Shake: {}", "UI_Punch: {offset: [0, 20]}", "UI_Movement: {offset: [9, 0]}"}) {
        SCOPED_TRACE(effect);
        Node& node = Build(fmt::format("{{at: [5, 7], {}}}", effect));
        Run(4.25);
        // The size is taken from the running node, since it is not at issue; the offset must
        // return to 5, 7 and the rest to the defaults.
        const Placement before = node.GetPlacement();
        Frames(2);
        EXPECT_NE(node.GetPlacement(), before);
        node.SetActive(false);
        Run(1);
        EXPECT_EQ(node.GetPlacement(), (Placement{.sizeDelta = before.sizeDelta, .offset = {5, 7, 0}}));
    }
}

TEST_F(Effects, ScaleStepsRunOnRealTime)
{
    // With game time stopped, the steps can advance on real time alone.
    Time::SetScale(0);
    Node& node = Build("TweenAnima:");
    node.Get<TweenAnima>()->DoAnima(0.01f, {1.7f, 1}, {0.1f, 0.1f});
    Run(0.1);
    EXPECT_NEAR(node.Scale().x, 1.7f, 0.01f);
    Run(0.15);
    // One scale but no duration: the mismatch is logged and the scale stays at 1.
    node.Get<TweenAnima>()->DoAnima(5, {1}, {});
    EXPECT_EQ(node.Scale(), Vec3(1));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("动画参数数量不匹配"));
}

TEST_F(Effects, AnAreasCoverGoesFromWholeToNothing)
{
    for (const auto& [type, progress] : {std::pair{DisappearType::Dissolve, &ShaderExtension::DissolveValue},
                                         {DisappearType::Fade, &ShaderExtension::leftX},
                                         {DisappearType::Fade, &ShaderExtension::topY}}) {
        Node& area = Node::Create("area");
        area.Add<UI_Area>().disappearType = type;
        Node& cover = Build("{size: [600, 400], Image: {}, ShaderExtension: {}}", &area);
        // Averages the alpha of the cover's quads, because a cover may vanish piece by piece as
        // well as evenly. A frame must pass after the progress is set, so that the mesh is
        // rebuilt.
        const auto opacityAt = [&, progress = progress](float value) {
            (*cover.Get<ShaderExtension>()).*progress = value;
            Frames();
            const auto& quads = cover.Get<Image>()->Mesh().quads;
            float sum = 0;
            for (const UiMesh::Quad& quad : quads)
                sum += quad.corners[0].color.a;
            return sum / float(quads.size());
        };
        EXPECT_FLOAT_EQ(opacityAt(0), 1);
        // Halfway the exact figure depends on the effect, so anything from 0.2 to 0.8 will do.
        EXPECT_NEAR(opacityAt(0.45f), 0.5f, 0.3f);
        EXPECT_NEAR(opacityAt(1), 0, 1e-4);
    }
}

} // namespace
