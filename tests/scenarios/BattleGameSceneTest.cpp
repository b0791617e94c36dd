/*
 * Checks what the battle scene does to cameras, lights, confetti and trees. The first test builds
 * a bare scene from YAML under different global settings and reads the resulting layer masks and
 * shadows, while the others play real battles and look at the live scene. The settings live in
 * singletons, so they are set before a scene is built, and what would disturb later play is put
 * back at the end.
 */
#include "game/battle/BattleGameScene.h"
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Particles.h"
#include "game/battle/BattleManager.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/units/BaseSoldier.h"

namespace {

// Gives BattleGameScene just the nodes it refers to. The keys are the component's own member
// names, spelling included, and $highlight is filled in before parsing. Both cameras exist even
// when the reference is null, so the test can still see that the unreferenced one is left alone.
constexpr std::string_view sceneRoot = R"(
name: GameScene
BattleGameScene:
  RenderCamreas: RenderCameras
  PCGroup: PCGroups
  AIGroup: AIGroups
  skillUsed: skillUsed
  PlaceSoldier: PlaceSoldier
  PlaceArea: PlaceArea
  HighLightingCamrea: $highlight
  shadow_light: Sun
children:
  - name: RenderCameras
    children:
      - {name: NormalLayerCamera, Camera: {cullingMask: [Soldier]}}
      - {name: HighLayerCamrea, Camera: {cullingMask: [ForceHighLight, Soldier]}}
  - {name: Sun, Light: }
  - {name: PCGroups}
  - {name: AIGroups}
  - {name: skillUsed}
  - {name: PlaceSoldier}
  - {name: PlaceArea}
)";

// The first fields are what the scene finds when it is built, the rest what it must have made of
// it.
struct Setting {
    std::string what;
    bool hasHighlight, lowQuality;
    BattleMode mode;
    int epoch;
    bool openShadow;
    // What follows.
    bool highlightOn;
    // Layer names, which the test joins into a mask; their order does not matter.
    std::vector<std::string_view> highlightLayers, mainLayers;
    bool shadows;
};

using BattleGameSceneTest = Scenario;

TEST_F(BattleGameSceneTest, TheHighlightCameraAndTheShadowsFollowQualityModeAndEpoch)
{
    Start();
    const std::vector<std::string_view> usual{"Soldier"}, forced{"ForceHighLight", "Soldier"};
    const std::vector<std::string_view> withLow{"Default", "ForceHighLight", "Soldier"};
    // Low quality turns the highlight camera off and has the main camera draw its layers and
    // Default too. A world boss in epochs 1 and 2 narrows the highlight camera to Default, but
    // from the tested epoch 3 it keeps its usual layers. In the last row there is no highlight
    // camera to hand over from, so low quality leaves both masks as the YAML has them.
    const Setting settings[] = {
        {"usual", true, false, BattleMode::PVE, 1, true, true, forced, usual, true},
        {"low quality", true, true, BattleMode::PVE, 1, true, false, forced, withLow, true},
        {"early boss", true, false, BattleMode::WORLDBOSS, 2, true, true, {"Default"}, usual, true},
        {"late boss", true, false, BattleMode::WORLDBOSS, 3, true, true, forced, usual, true},
        {"early boss, low quality", true, true, BattleMode::WORLDBOSS, 1, true, false, {"Default"}, withLow, true},
        {"no highlight, low quality", false, true, BattleMode::PVE, 1, false, true, forced, usual, false},
    };
    for (const Setting& setting : settings) {
        // All four settings come before Instantiate, since the scene applies them as it is set up.
        // A new root for each row keeps the masks of one from leaking into the next.
        GameManager::Instance().LowQualityMark = setting.lowQuality;
        BattleManager::Instance().CurBattleMode = setting.mode;
        PlayerData::Get().epoch = setting.epoch;
        Config::Get().openShadow = setting.openShadow;
        std::string yaml(sceneRoot);
        // The 10 is the length of "$highlight", dollar sign included.
        yaml.replace(yaml.find("$highlight"), 10, setting.hasHighlight ? "RenderCameras/HighLayerCamrea" : "null");
        Node& root = Templates::Instantiate(Value::ParseYaml(yaml, "scene.yaml"), nullptr);

        const Camera& highlight = *root.Find("RenderCameras/HighLayerCamrea")->Get<Camera>();
        const Camera& main = *root.Find("RenderCameras/NormalLayerCamera")->Get<Camera>();
        const auto mask = [](const std::vector<std::string_view>& names) {
            LayerMask layers;
            for (const std::string_view name : names)
                layers |= LayerMask::Of(Layers::Named(name));
            return layers;
        };
        EXPECT_EQ(highlight.IsEnabled(), setting.highlightOn) << setting.what;
        EXPECT_EQ(highlight.cullingMask, mask(setting.highlightLayers)) << setting.what;
        EXPECT_EQ(main.cullingMask, mask(setting.mainLayers)) << setting.what;
        EXPECT_EQ(root.Find("Sun")->Get<Light>()->shadows, setting.shadows) << setting.what;
        root.Destroy();
    }
    // The manager outlives the scenes, and would otherwise still be in the mode of the last row.
    BattleManager::Instance().CurBattleMode = BattleMode::NOT_IN_BATTLE;
}

TEST_F(BattleGameSceneTest, OnlyAWinThrowsConfetti)
{
    Driver& game = Start();
    // Adds up the particles of every system below win_ps. The node must be active, so this may
    // only be called while a result is showing; after a defeat, zero means that the node is there
    // but has thrown nothing.
    const auto thrown = [] {
        int count = 0;
        for (const Ref<Particles>& part : Node::FindActive("win_ps")->GetAllInChildren<Particles>())
            count += part->Count();
        return count;
    };
    // The win comes first, so the defeat also shows that no confetti is left over from an earlier
    // battle.
    BeginBattle(game, {{"A1", 8}, {"A2", 5}}, "Scouts");
    game.WaitFor("claim_btn1", 120);
    EXPECT_GT(thrown(), 0);
    game.Tap("claim_btn1");
    AwaitMainScreen(game);

    BeginBattle(game, {{"A1", 1}}, "Warband");
    game.WaitFor("continue_btn_lose", 120);
    EXPECT_EQ(thrown(), 0);
}

// A tree fades while it stands between the camera and a living soldier, and only then.
TEST_F(BattleGameSceneTest, TreesFadeWhileTheyHideSomebody)
{
    Driver& game = Start();
    BeginBattle(game, {{"A1", 10}, {"A2", 8}}, "Ambush");
    BattleManager& battle = BattleManager::Instance();
    BattleGameScene& scene = *battle.GameSceneRoot();
    std::vector<Ref<Node>> trees;
    for (const Ref<Collider>& collider : World::Current().Roots().GetAllInChildren<Collider>())
        if (collider->GetNode().tag == "FadeObs")
            trees.push_back(collider->GetNode());
    // Without trees the checks below would pass without having looked at anything.
    ASSERT_FALSE(trees.empty());

    int faded = 0, solid = 0;
    // Four looks, a second of fighting apart, give the soldiers time to walk behind trees and out
    // again.
    for (int look = 0; look < 4; ++look) {
        // Frozen in place, while the passes go on in real time.
        battle.SetBattleTimeScale(1);
        game.Wait(1);
        battle.SetBattleTimeScale(0);
        // One and a half periods are sure to hold a whole pass after the freeze, so the opacities
        // belong to the positions compared below.
        game.Wait(scene.raycastObsFreq * 1.5f);
        const Vec3 eye = scene.RenderCamreas->Position();
        for (const Ref<Node>& tree : trees) {
            // One soldier of either camp on a line of sight through the tree is enough, whatever
            // the others do.
            bool hides = false;
            for (const auto* camp : {&battle.pcTotalSoldiers, &battle.aiTotalSoldiers})
                for (const Ref<BaseSoldier>& soldier : *camp)
                    hides |= bool(tree->Get<Collider>()->WorldShape().Cast(
                        {eye, glm::normalize(soldier->Position() - eye)}, Physics::unlimited));
            const float opacity = tree->GetInChildren<ModelRenderer>()->material.opacity;
            // The opacity is compared exactly: a tree is either at obsAlpha or fully solid, with
            // no step between.
            EXPECT_EQ(opacity, hides ? scene.obsAlpha : 1) << tree->Position().x << " " << tree->Position().z;
            (hides ? faded : solid) += 1;
        }
    }
    // Both cases must have come up, or the comparison would have proved only half of the rule.
    EXPECT_GT(faded, 0);
    EXPECT_GT(solid, 0);
    // Sets the frozen battle going again before the scenario ends.
    battle.SetBattleTimeScale(1);
}
} // namespace
