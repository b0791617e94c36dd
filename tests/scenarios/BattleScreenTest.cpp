/*
 * Plays battles through the real screen and checks the HUD and the camera: skills cast or aimed,
 * panning, flash, shake and haze, the boss bar, the speed button, hints and leaving. Most of it
 * starts from a fight in which nobody can die by chance, so the test decides when a side falls.
 * Gestures go through the driver in screen points, and their effect is read from the battle
 * manager, its HUD and its scene. Both belong to the current battle, so they are fetched anew
 * after a restart.
 */
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/base/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/Distortion.h"
#include "game/battle/panels/SkillRow.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_BeginWhite.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/battle/panels/UI_WorldBossBar.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/units/BaseSoldier.h"
#include "game/units/BattleEffects.h"

class BattleScreen : public Scenario {
protected:
    // Nobody falls unless the test sees to it.
    Driver& Fight()
    {
        // Two kinds of soldier fill two skill slots, which the tests rely on: Skill0 belongs to A1
        // and Skill1 to A2.
        BeginBattle(*driver, {{"A1", 4}, {"A2", 3}}, "Scouts");
        for (const auto* camp : {&Battle().pcTotalSoldiers, &Battle().aiTotalSoldiers})
            for (const Ref<BaseSoldier>& soldier : *camp)
                soldier->soldierProperty->CurHealth = soldier->soldierProperty->Health = 1e6f;
        driver->Frames(2);
        return *driver;
    }
    static BattleManager& Battle() { return BattleManager::Instance(); }
    // Only valid once a battle has begun, as it goes through the manager's current HUD.
    static UI_Battle& Hud() { return *Battle().battleUI; }
    static Node& Part(std::string_view name) { return *Hud().GetNode().FindBelow(name); }
    // Of its rectangle, which is not where its pivot lies.
    static Vec2 MiddleOf(std::string_view name)
    {
        const Vec2 point = Canvas::ScreenRect(Part(name)).Center();
        // The canvas and the driver count y from opposite edges. In a viewport 1334 high, a centre
        // at 100 becomes 1234.
        return {point.x, Canvas::Viewport().max.y - point.y};
    }
};

TEST_F(BattleScreen, SkillsAreCastAtOnceOrAimedAndNeverFromACoolingButton)
{
    Start();
    Driver& game = Fight();
    // Skills begin the battle on cooldown, so this drag must not even start to aim.
    game.Drag({MiddleOf("Skill1"), {375, 500}});
    EXPECT_EQ(Battle().curSkillSoldierType, SoldierType::Invalid);

    game.Wait(3.1);
    ASSERT_FALSE(Hud().isSkillUnderCD(SoldierType::A1));
    // The skill of A1 needs no target: the tap alone casts it and starts its cooldown, and no hint
    // appears.
    game.Tap("Skill0");
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A1));
    EXPECT_FALSE(Hud().isShowSkillHint());

    game.Tap("Skill1");
    // Skill0 is cooling by now, so dragging from it may neither cast nor end the aim begun with
    // Skill1.
    game.Drag({MiddleOf("Skill0"), {375, 500}});
    ASSERT_TRUE(Hud().isShowSkillHint());
    // The middle of the screen is at 375, so a tap at 600 must land on the right of the field, and
    // the drag to 150 further down on the left.
    game.Tap(Vec2{600, 500});
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A2));
    EXPECT_GT(Battle().GameSceneRoot()->skillUsed->Position().x, 2);

    game.WaitUntil([] { return !Hud().isSkillUnderCD(SoldierType::A2); });
    // The same skill in one gesture: the drag starts the aim and lifting the finger casts it.
    game.Drag({MiddleOf("Skill1"), {150, 500}});
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A2));
    EXPECT_LT(Battle().GameSceneRoot()->skillUsed->Position().x, -2);
}

// As while its skill is aimed, on both shapes of screen and with every slot filled.
TEST_F(BattleScreen, AGrownSkillButtonKeepsItsLabelOnTheScreen)
{
    for (const glm::ivec2 size : {glm::ivec2{750, 1334}, glm::ivec2{750, 1667}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Start();
        Driver& game = Fight();
        const std::vector<Ref<UI_PressBtn>>& buttons = Hud().skillArea->skill_buttons;
        // The army fills only two slots, so the others are switched on by hand.
        for (const Ref<UI_PressBtn>& button : buttons)
            button->SetActive(true);
        game.Frames(1);
        for (const Ref<UI_PressBtn>& button : buttons)
            button->PopScale();
        game.Wait(0.3);
        for (const Ref<UI_PressBtn>& button : buttons) {
            SCOPED_TRACE(button->GetNode().name);
            // Makes sure that the button has grown; at its normal size the label would prove
            // nothing.
            ASSERT_GT(button->GetNode().Scale().y, 1.1f);
            const Rect label = Canvas::ScreenRect(*button->GetNode().FindBelow("Label"));
            // Cutting the label to the viewport changes nothing only if all of it lies inside.
            EXPECT_EQ(label.Intersection(Canvas::Viewport()), label);
        }
    }
}

TEST_F(BattleScreen, ADragPansTheCameraAndBackRetreats)
{
    Start();
    Driver& game = Fight();
    EXPECT_FALSE(Shows("SpeedUp"));
    // The field goes with the finger: 200 points to the right move the camera to the left.
    game.Drag({{200, 700}, {400, 700}});
    const BattleGameScene& scene = *Battle().GameSceneRoot();
    EXPECT_LT(scene.RenderCamreas->Position().x, -2);
    EXPECT_FALSE(scene.cameraMove);
    game.Tap("backButton");
    AwaitMainScreen(game);
    EXPECT_FALSE(Battle().InBattle);
}

TEST_F(BattleScreen, TheCameraFollowsADragAtOneSpeedOnAnyScreenAndStopsAtItsBounds)
{
    // How far the camera moves for a tenth of the screen's width to the right, once the drag is under way.
    const auto tenth = [this](glm::ivec2 size) {
        options.size = size;
        // Ends the running game, so that the next one starts with the new screen size.
        driver.reset();
        Driver& game = (Start(), Fight());
        const Vec2 middle = Vec2(size) / 2.f, below = middle + Vec2(0, 60);
        const Node& rig = *Battle().GameSceneRoot()->RenderCamreas;
        // The first stretch goes straight down and gets the drag under way without moving the
        // camera sideways. Only then is the starting point read, so whatever the start of a drag
        // swallows stays out of the measure.
        game.Hold(0, {middle, below});
        const Vec3 from = rig.Position();
        game.Hold(0, {below + Vec2(size.x / 10, 0)});
        game.Lift(0);
        // The second stretch is level, so the depth must not change.
        EXPECT_EQ(rig.Position().z, from.z);
        return rig.Position().x - from.x;
    };
    const float onPhone = tenth({750, 1334});
    EXPECT_LT(onPhone, -0.5f);
    // Twice the size in each direction: a tenth is 150 points here against 75 before, yet the
    // camera has to travel the same way. Speed goes by the share of the screen, not by points.
    EXPECT_NEAR(tenth({1500, 2668}), onPhone, 1e-3f);

    // Taken only now, as each measurement above started a new game with a new scene.
    const BattleGameScene& scene = *Battle().GameSceneRoot();
    const Node& rig = *scene.RenderCamreas;
    const float height = rig.Position().y;
    for (const auto& [to, corner] :
         {std::pair(Vec2{0, 2668}, scene.cameraMax), std::pair(Vec2{1500, 0}, scene.cameraMin)}) {
        // Three long drags push well past the bounds, so the camera must rest exactly on the
        // corner. The corners hold x and z; the height is not part of them.
        for (int drag = 0; drag < 3; ++drag)
            driver->Drag({{750, 1334}, to});
        EXPECT_EQ(Vec2(rig.Position().x, rig.Position().z), corner);
        EXPECT_EQ(rig.Position().y, height);
    }
}

TEST_F(BattleScreen, TheFlashTheShakeAndTheHazeRunTheirCourse)
{
    Start();
    Driver& game = Fight();
    // Nothing but the shake may move the camera while its matrices are compared.
    Battle().GameSceneRoot()->cameraMove = false;
    const Ref<Camera> camera = Battle().BattleMainCamera();
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;

    // A flash keeps to real time, and is brightest half way.
    Time::SetScale(2);
    // Half a second in all: brightest at 0.25 s, clearly fading at 0.35 s and gone at 0.55 s. Had
    // it followed the doubled game time, it would be over by the first look.
    Hud().WhiteEffect->Begin(0.5f);
    const Image& white = *Part("WhiteEffect").Get<Image>();
    game.Wait(0.25);
    EXPECT_GT(white.GetColor().a, 0.9f);
    game.Wait(0.1);
    EXPECT_LT(white.GetColor().a, 0.7f);
    game.Wait(0.2);
    EXPECT_FALSE(Hud().WhiteEffect->IsActive());

    // A shake jolts the picture, not what is aimed at.
    Time::SetScale(1);
    const Mat4 still = camera->ViewProjection();
    const Ray aim = camera->ScreenPointToRay(middle);
    BattleEffects::ShakeCamera();
    game.Frames(2);
    EXPECT_NE(camera->ViewProjection(), still);
    // Taps during a shake must still hit what the player sees as the target, so the ray stays as
    // it was.
    EXPECT_EQ(camera->ScreenPointToRay(middle).direction, aim.direction);
    game.Wait(camera->shakeSeconds);
    EXPECT_EQ(camera->ViewProjection(), still);

    Distortion& haze = camera->GetNode().Add<Distortion>();
    haze.shader = "Haze";
    CameraEffect& effect = camera->GetNode().Add<CameraEffect>();
    ASSERT_NE(haze.material(), nullptr);
    // Rendering once fills in the values handed to the shader. Each name must occur in its source,
    // so a renamed uniform shows up here.
    haze.OnRender();
    const std::string shader = Resources::Read("Shaders/Haze", ".glsl").value();
    for (const auto& [name, value] : haze.floats)
        EXPECT_THAT(shader, testing::HasSubstr(name));

    effect.OpenDistortionEffect();
    EXPECT_TRUE(haze.IsEnabled());
    std::vector<float> strengths;
    // From where it was to a trace and back, again and again.
    for (int step = 0; step < 3; ++step) {
        // One look at the end of each leg of a tenth of a second, so the strength reads 0.01, 0.8
        // and 0.01 again.
        game.Wait(0.1);
        strengths.push_back(haze.DistortStrength);
    }
    using testing::FloatNear;
    EXPECT_THAT(strengths,
                testing::ElementsAre(FloatNear(0.01f, 1e-3f), FloatNear(0.8f, 1e-3f), FloatNear(0.01f, 1e-3f)));
    effect.CloseDistortionEffect();
    // Closing takes a moment to fade out before the component switches itself off.
    game.Wait(0.2);
    EXPECT_FALSE(haze.IsEnabled());
    EXPECT_EQ(haze.DistortStrength, -0.01f);
}

TEST_F(BattleScreen, ADecidedBattleHasNoRetreatAndNoSkills)
{
    Start();
    Driver& game = Fight();
    DefeatOpponent(game);
    ASSERT_FALSE(Battle().InBattle);
    EXPECT_FALSE(Shows("backButton"));
    // Longer than the first cooldown, so the button is dead because the battle is decided and not
    // because it is cooling.
    game.Wait(4);
    EXPECT_FALSE(Part("Skill0").Get<UI_PressBtn>()->interactable);
}

TEST_F(BattleScreen, AResultThatIsDueWhenTheBattleIsLeftNeverComes)
{
    Start();
    Driver& game = Fight();
    DefeatOpponent(game);
    Battle().ExitBattleScene(true, true);
    AwaitMainScreen(game);
    // Time enough for a result still waiting from the victory to show itself, had leaving not
    // called it off.
    game.Wait(3);
    EXPECT_FALSE(Shows("winPanel"));
    EXPECT_EQ(TopPanel(), "UI_War");
}

TEST_F(BattleScreen, TheBossBarCountsEmptiedBandsAcrossStages)
{
    Start();
    Fight();
    const auto countAt = [](int stage, float health) {
        // The stage has 60 health in bands of 10, 20 and 30. At 59 the first band is only
        // scratched; at 49 its 10 are gone, which counts as 1. Once the next stage loses health,
        // the three bands of the stage before are counted in, giving 3.
        Hud().worldBossHp->SetSetp(stage, 60, {10, 20, 30});
        Hud().worldBossHp->SetCurAmount(health);
        return Part("box").Get<Text>()->GetText();
    };
    EXPECT_EQ(countAt(0, 59), "0");
    EXPECT_EQ(countAt(0, 49), "1");
    EXPECT_EQ(countAt(1, 60), "1");
    EXPECT_EQ(countAt(1, 59), "3");
}

TEST_F(BattleScreen, DoubleIncomeOffersASpeedThatIsRemembered)
{
    Start();
    // The speed button depends on the double income, so this has to run before the battle opens
    // its HUD.
    GameManager::Instance().SyncDoubleBenefitTime();
    Driver& game = Fight();
    game.Tap("SpeedUp");
    EXPECT_EQ(Time::Scale(), 2);
    game.Tap("backButton");
    AwaitMainScreen(game);
    // The choice is kept but applies only in battle: the main screen runs at normal speed, and the
    // next battle starts at 2 without a tap.
    EXPECT_EQ(Time::Scale(), 1);

    Fight();
    EXPECT_EQ(Time::Scale(), 2);
    game.Tap("SpeedUp");
    EXPECT_EQ(Time::Scale(), 1);
    // What is stored is not the scale itself: normal speed is kept as 0.
    EXPECT_EQ(PlayerData::Get().BattleTimeScale, 0);
}

TEST_F(BattleScreen, APressOnATreeOrARiverExplainsItUntilTheFingerLifts)
{
    Driver& game = Start();
    for (const auto& [group, tag, hint] :
         {std::tuple("Wildwood", "FadeObs", "Trees have a 50%"), std::tuple("Ferrymen", "river", "Rivers")}) {
        BeginBattle(game, {{"A1", 2}}, group);
        const Node& scene = Battle().GameSceneRoot()->GetNode();
        // The one nearest the middle of the field.
        std::optional<Vec3> centre;
        for (const Ref<Collider>& collider : scene.GetAllInChildren<Collider>())
            if (const Vec3 at = collider->WorldShape().center;
                collider->GetNode().tag == tag && (!centre || std::abs(at.x) < std::abs(centre->x)))
                centre = at;
        ASSERT_TRUE(centre) << group;
        // The finger stays down while the hint is read, since lifting it takes the hint away.
        game.Hold(0, {FlipY(Vec2(Battle().BattleMainCamera()->WorldToScreenPoint(*centre)))});
        EXPECT_THAT(TextOf("SceneHint"), testing::StartsWith(hint)) << group;
        game.Lift(0);
        game.Frames(1);
        EXPECT_FALSE(Shows("SceneHint")) << group;
        game.Tap("backButton");
        AwaitMainScreen(game);
    }
}

TEST_F(BattleScreen, TheLastOfAKindFallingWhileItsSkillIsAimedEndsTheAimAndTheSkill)
{
    Start();
    Driver& game = Fight();
    // The skill must have cooled down first, or the tap would not start the aim.
    game.WaitUntil([] { return !Hud().isSkillUnderCD(SoldierType::A2); });
    game.Tap("Skill1");
    ASSERT_TRUE(Hud().isShowSkillHint());
    for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(Battle().pcTotalSoldiers))
        if (soldier->soldierType == SoldierType::A2)
            soldier->onDead(true);
    // The aim has to end by the next frame, without any further input from the player.
    game.Frames(1);
    EXPECT_FALSE(Hud().isShowSkillHint());
    EXPECT_FALSE(Battle().GameSceneRoot()->skillUsed->IsActive());
    // Longer than a cooldown may need, to show that the button does not come back for a kind with
    // nobody left.
    game.Wait(10);
    EXPECT_FALSE(Part("Skill1").Get<UI_PressBtn>()->interactable);
    game.Tap("Skill1");
    EXPECT_FALSE(Hud().isShowSkillHint());
}
