/*
 * Places a few units in an arena, steps the clock and compares health, states and measured times
 * with fixed numbers; the first test drives a bare Sequence without any arena. The duels call
 * onBattleBegin on just the unit that is to fight, so the others stand as dummies. The Run helpers
 * step frames until something happens and return how long that took. Many expected values rest on
 * a plain blow of 10 against a health of 100.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "engine/render/ModelRenderer.h"
#include "game/units/ArenaTest.h"
#include "game/units/BodySize.h"
#include "game/units/EnemySearch.h"
#include "game/units/NearSoldier.h"
#include "game/units/Sequence.h"

TEST(Sequence, FiresEachEventOnceARunInTheOrderAdded)
{
    std::string fired;
    Sequence sequence;
    sequence.totalTime = 1;
    sequence.AddEvent(0.8f, [&] { fired += 'a'; });
    sequence.AddEvent(0.2f, [&] { fired += 'b'; });
    sequence.AddEvent(0.8f, [&] { fired += 'c'; });
    sequence.Tick(5);
    // Events due in one tick fire in the order of AddEvent, not of their times: the last Tick(5)
    // gives a, c, b, although b is due at 0.2.
    sequence.PlaySequence();
    sequence.Tick(0.5f);
    // Playing a sequence that is already running must not restart it, or b would fire a second
    // time.
    sequence.PlaySequence();
    // ForceEnd does not fire anything by itself: a and c, still due, come with the next tick, even
    // one of length 0, and isEnd turns true there.
    sequence.ForceEnd();
    EXPECT_FALSE(sequence.isEnd());
    sequence.Tick(0);
    EXPECT_EQ(fired, "bac");
    EXPECT_TRUE(sequence.isEnd());
    sequence.PlaySequence();
    sequence.Tick(5);
    EXPECT_EQ(fired, "bacacb");
}

using SoldierTest = ArenaTest;

TEST_F(SoldierTest, BlowsLandAtTheirTimesAtEachSpeed)
{
    for (const auto& [speed, rate] : {std::pair{1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, 2.0f}}) {
        SCOPED_TRACE(fmt::format("speed {}, rate {}", speed, rate));
        Time::SetScale(speed);
        BaseSoldier& dummy = arena->Spawn(PC, "A1", {0, 0, 0});
        BaseSoldier& spearman = arena->Spawn(AI, "A1", {0, 0, 4});
        spearman.SetSoldierAtkSpdMod(rate);
        spearman.onBattleBegin();
        RunUntilState(spearman, StateName::Attack);
        // The blow falls 0.4 s into the attack. Time scale and attack speed both divide that, so
        // either of them at 2 gives 0.2.
        EXPECT_NEAR(RunUntilHurt(dummy), 0.4 / speed / rate, 0.055);
        // Counted from the first blow: 1 s and the pause AttackCD pass before the next, and both
        // shrink by the same factors.
        EXPECT_NEAR(RunUntilHurt(dummy), (1 + spearman.soldierProperty->AttackCD) / speed / rate, 0.07);
        EXPECT_EQ(HealthOf(dummy), 80);
        arena->Clear();
    }
}

TEST_F(SoldierTest, ASwingHitsOneEnemyAndIsHarmlessOnceCutShort)
{
    auto& spearman = dynamic_cast<NearSoldier&>(arena->Spawn(PC, "A1", {0, 0, 0}));
    const BaseSoldier &left = arena->Spawn(AI, "A1", {-0.2f, 0, 1}), &right = arena->Spawn(AI, "A1", {0.2f, 0, 1});
    spearman.onBattleBegin();
    RunUntil([&] { return !spearman.weapon->canDamage(); });
    Frames(3);
    // Which of the two is hit is left open, so only the sum counts: 100 + 90, where a swing that
    // hit both would leave 180.
    EXPECT_EQ(HealthOf(left) + HealthOf(right), 190);
    ASSERT_TRUE(spearman.weapon->weaponCollider->IsEnabled());
    // Ending the battle in mid-swing has to switch the collider off and make the weapon ready for
    // a new hit.
    spearman.onBattleEnd();
    EXPECT_EQ(spearman.curStateName(), "SpearmanAI+WinState");
    EXPECT_FALSE(spearman.weapon->weaponCollider->IsEnabled());
    EXPECT_TRUE(spearman.weapon->canDamage());
}

TEST_F(SoldierTest, StillHalvesDamageAndSpeedOnceHoweverOftenItIsCast)
{
    BaseSoldier& spearman = arena->Spawn(PC, "A1", {0, 0, 0});
    arena->Spawn(AI, "A1", {0, 0, 1}, 10);
    arena->Spawn(AI, "A1", {0, 0, 9});
    spearman.onBattleBegin();
    spearman.onUseSkill({});
    RunUntilState(spearman, StateName::Still);
    // A second cast while Still holds must not halve again, which would give a rate of 0.25.
    spearman.onUseSkill({});
    EXPECT_EQ(spearman.soldierProperty->MoveSpeedRate, 0.5f);
    spearman.onGetDamage(10, DamageType::Near);
    spearman.onGetDamage(10, DamageType::Dash);
    // The two hits cost 5 together: the near one is halved from 10, which leaves nothing for the
    // dash.
    EXPECT_EQ(HealthOf(spearman), 95);
    const float duration = ConfigManager::Instance().skillConfig.GetSkillConfig(SoldierType::A1)->skillDuration;
    EXPECT_NEAR(RunUntilState(spearman, StateName::Chase), duration, 0.1);
    EXPECT_EQ(spearman.soldierProperty->MoveSpeedRate, 1);
}

TEST_F(SoldierTest, AnArcherShootsFromAfarAndStabsNearBy)
{
    BaseSoldier& archer = arena->Spawn(PC, "A2", {0, 0, 0});
    BaseSoldier& dummy = arena->Spawn(AI, "A1", {0, 0, 6});
    // Stands in the line of fire, 0.7 in front of the target, so the arrow has to pass a comrade
    // without harm.
    const BaseSoldier& comrade = arena->Spawn(PC, "A1", {0, 0, 5.3f});
    archer.onBattleBegin();
    RunUntilState(archer, StateName::Attack);
    EXPECT_NEAR(RunUntilHurt(dummy), 0.5 + 0.55, 0.08);
    EXPECT_EQ(HealthOf(dummy), 90);
    EXPECT_EQ(HealthOf(comrade), 100);

    dummy.GetNode().SetPosition(archer.Position() + Vec3(1, 0, 0));
    RunUntilState(archer, StateName::NearAttack);
    RunUntilHurt(dummy);
    EXPECT_EQ(HealthOf(dummy), 85);
}

TEST_F(SoldierTest, AVolleyRainsThreeArrowsOnThePoint)
{
    BaseSoldier& archer = arena->Spawn(PC, "A2", {0, 0, 0});
    // Large, and sunk to its waist, so that it covers all the ground on which the arrows may scatter.
    BaseSoldier& dummy = arena->Spawn(AI, "A1", {12, -4, 12});
    dummy.GetNode().SetScale(Vec3(8));
    archer.onUseSkill({12, 0, 12});
    EXPECT_NEAR(RunUntilState(archer, StateName::AttackCD), 0.99, 0.05);
    Run(2);
    EXPECT_EQ(HealthOf(dummy), 70);
}

TEST_F(SoldierTest, DeathIsReportedOnceAndThePoolGivesBackAFreshUnit)
{
    BaseSoldier& soldier = arena->Spawn(PC, "A1", {0, 0, 0});
    int deaths = 0;
    soldier.onDeadCB = [&](bool, BaseSoldier&) { ++deaths; };
    soldier.onUseSkill({});
    // Far more damage than health still leaves 0. The direct onDead and the end of the battle must
    // neither report the death again nor bring the unit out of Dead.
    soldier.onGetDamage(500, DamageType::Near);
    soldier.soldierProperty->onDead(true);
    soldier.onBattleEnd();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(HealthOf(soldier), 0);
    EXPECT_TRUE(soldier.IsInState(StateName::Dead));
    Time::SetScale(2);
    EXPECT_NEAR(RunUntil([&] { return !soldier.IsActive(); }), 3.5, 0.05);

    arena->Clear();
    // The pool hands out the same object, so what its former life left behind would show in the
    // checks below.
    ASSERT_EQ(&arena->Spawn(PC, "A1", {0, 0, 0}), &soldier);
    EXPECT_TRUE(soldier.IsInState(StateName::Idle));
    EXPECT_TRUE(soldier.modelCollider->IsRunning());
    EXPECT_FALSE(soldier.MoveTo({0, 0, 5}));
    soldier.onGetDamage(10, DamageType::Near);
    EXPECT_EQ(HealthOf(soldier), 90);
}

TEST_F(SoldierTest, SearchesPreferTheFirstRegisteredAndForgetTheDead)
{
    const BaseSoldier& asker = arena->Spawn(PC, "A1", {0, 0, 0});
    BaseSoldier &first = arena->Spawn(AI, "A1", {3, 0, 0}), &second = arena->Spawn(AI, "A1", {-3, 0, 0});
    const BaseSoldier& far = arena->Spawn(AI, "A1", {0, 0, 9});
    EXPECT_EQ(EnemySearch(asker).Nearest(), &first);
    EXPECT_EQ(EnemySearch(asker).Farthest(), &far);
    EXPECT_FALSE(EnemySearch(asker).AnyWithin(2.9f));
    // Range here is not the distance between centres: a unit 3 away is in range at 2.4, though
    // AnyWithin finds nobody within 2.9.
    EXPECT_EQ(EnemySearch(asker).FirstInRange(2.4f), &first);
    first.onGetDamage(100, DamageType::Near);
    // With the first dead, only the second is within 3, so the random pick has one possible
    // answer. A distance equal to the radius counts as within.
    EXPECT_EQ(EnemySearch(asker).RandomWithin(3), &second);
}

TEST_F(SoldierTest, EachBodyAnswersItsOwnSoldierWhileNodesComeAndGo)
{
    // A collider made in a later round may get the address of a destroyed one, so an answer
    // remembered by address alone could name the wrong soldier.
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<Node>> made;
        for (const char* kind : {"A1", "A2", "A1", "A2"})
            made.push_back(Templates::Instantiate(fmt::format("Prefabs/Soldiers/Player/{}", kind), nullptr));
        for (const Ref<Node>& node : made) {
            const Ref<BaseSoldier> soldier = node->Get<BaseSoldier>();
            EXPECT_EQ(BaseSoldier::Of(*soldier->modelCollider), soldier.Get());
            EXPECT_EQ(BaseSoldier::Of(*soldier->modelCollider), soldier.Get());
        }
        for (const Ref<Node>& node : made)
            node->Destroy();
        Frames(1);
    }
    const Node& stranger = Arena::Build("{tag: Soldier, SphereCollider: {}}");
    EXPECT_EQ(BaseSoldier::Of(*stranger.Get<Collider>()), nullptr);
}

TEST_F(SoldierTest, ARectangleIsReachedAtItsEdge)
{
    // Turned by 90 degrees, the sides of 2 and 4 swap axes: the rectangle reaches 2 along x and 1
    // along z. The direction (8, 4) leaves it at the corner (2, 1), hence the root of 5.
    const auto body = Arena::Build("{rotation: [0, 90, 0], IRectBodySize: {WH_Size: [2, 4]}}").Get<IRectBodySize>();
    EXPECT_NEAR(body->GetBodyDistance({-9, 0, 0}), 2, 1e-4);
    EXPECT_NEAR(body->GetBodyDistance({0, 0, 9}), 1, 1e-4);
    EXPECT_NEAR(body->GetBodyDistance({8, 0, 4}), std::sqrt(5), 1e-4);
}

TEST_F(SoldierTest, TwentyASideEndsWithOneOutcomeForASeed)
{
    const auto fight = [&](uint64_t seed) {
        NewArena(seed);
        for (const BattleCamp camp : {PC, AI}) {
            arena->Deploy(camp, "A1", 12, 6, 9, 60);
            arena->Deploy(camp, "A2", 8, 8, 12, 40);
        }
        arena->Begin();
        std::vector<double> outcome{RunUntil(Arena::IsDecided, 90)};
        for (const Ref<BaseSoldier>& soldier : arena->soldiers)
            outcome.insert(outcome.end(), {HealthOf(*soldier), soldier->Position().x, soldier->Position().z});
        return outcome;
    };
    const auto first = fight(7);
    // Another seed is fought between the two runs of seed 7, so state carried over from one arena
    // to the next could make the last comparison fail.
    EXPECT_NE(fight(8), first);
    EXPECT_EQ(fight(7), first);
}

// The ring under a soldier wears its model's team colour, also when another player's colours are put on it, and it
// goes with the soldier's life.
TEST_F(SoldierTest, ItsRingShowsItsCampWhileItLives)
{
    struct Case {
        BattleCamp camp;
        std::string_view kind;
    };
    for (const auto& [camp, kind] : {Case{PC, "A1"}, Case{AI, "Z2"}, Case{PC, "D42"}, Case{PC, "B3"}}) {
        BaseSoldier& soldier = arena->Spawn(camp, kind, {0, 0, 0});
        ASSERT_TRUE(soldier.campRing) << kind;
        const Node& ring = soldier.campRing->GetNode();
        // A copy, taken before SetMaterial repaints the ring. Red, green and blue follow the team
        // colour, while the alpha stays the ring's own.
        const Color ringColour = soldier.campRing->paint.color;
        EXPECT_EQ(ringColour, soldier.renderers.front()->material.team.WithAlpha(ringColour.a)) << kind;
        Material other = soldier.renderers.front()->material;
        other.team = Color(0.2f, 0.9f, 0.3f);
        soldier.SetMaterial(other);
        EXPECT_EQ(soldier.campRing->paint.color, other.team.WithAlpha(ringColour.a)) << kind;
        EXPECT_TRUE(ring.IsActiveInHierarchy());
        soldier.onDead(true);
        EXPECT_FALSE(ring.IsActiveInHierarchy()) << kind;
        soldier.Reset();
        EXPECT_TRUE(ring.IsActiveInHierarchy()) << kind;
    }
}
