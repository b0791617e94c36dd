/*
 * Tests a boss whose life is a row of steps, each with its own health, attack levels and number of
 * skills, together with the cubs it summons and the bombs it throws. TigerTest puts a small table
 * in place of the boss's configuration, and the expected numbers follow from that table;
 * ShippedTiger runs on the same base without it and checks rules rather than figures. A tiger
 * comes from the pool and needs SetStepProperty(0) before it is used. Some tests then switch its
 * states by hand, others start the battle and let it decide.
 */
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/units/ArenaTest.h"
#include "game/units/kinds/BombWeapon.h"
#include "game/units/kinds/Tigger.h"

#include <limits>
#include <numeric>
#include <set>

namespace {

// Two small steps: a ladder whose attacks run out before its health levels, and one that ends exactly on a level.
constexpr std::string_view smallBoss = R"(
soldierType: WorldBoss1
skills:
  - {skillState: SummonState_1, skillCD: 6}
  - {skillState: DashState, skillCD: 5}
  - {skillState: SummonBomb, skillCD: 8}
worldBossProperties:
  - hp: 100
    hp_levels: [40, 60]
    atk_levels: [5]
    skillCount: 2
    summonerDatas: [{SummonID: Summon_A1, summonerData: Prefabs/Soldiers/Summons/Summon_A1, hp: 30, atk: 3}]
    customDatas: [{parameter: "20"}, {parameter: "1000000000"}]
  - {hp: 90, hp_levels: [30, 60], atk_levels: [8, 9], skillCount: 3}
)";

constexpr float largest = std::numeric_limits<float>::max();

class TigerTest : public ArenaTest {
protected:
    void SetUp() override
    {
        // Written before the base sets up, so that the boss is loaded from this table.
        content.Write("tables/Config/WorldBoss/WorldBoss1.yaml", smallBoss);
        ArenaTest::SetUp();
    }

    // As the battle makes it: from its pool, then at the first step.
    Tigger& Tiger(Vec3 position = {0, 0, 10})
    {
        auto& tiger = dynamic_cast<Tigger&>(arena->Spawn(AI, "WorldBoss1", position));
        tiger.SetStepProperty(0);
        return tiger;
    }
    // Its decisions and cooldowns run, while it stands still.
    static void BeginStanding(Tigger& tiger)
    {
        // The switch to Idle has to come second, since the start of the battle sets the tiger
        // deciding and it would soon chase or use a skill.
        tiger.onBattleBegin();
        tiger.SwitchState(StateName::Idle);
    }
    static float AttackOf(const BaseSoldier& soldier) { return soldier.soldierProperty->Attack; }
};

TEST_F(TigerTest, ClimbsItsLadderStepByStepAndCannotBeHurtAfterTheLast)
{
    Tigger& tiger = Tiger();
    EXPECT_EQ(HealthOf(tiger), 100);
    struct Hit {
        float damage;
        int step;
        float health, attack, total;
    };
    // The hits build on each other, so their order matters. The sum takes the whole 1000 although
    // only 60 were left, yet the excess does not reach the next step, which begins at 90.
    const Hit hits[] = {
        {39, 0, 61, 5, 39},
        // The ladder of attacks is shorter than that of health: it keeps its last.
        {1, 0, 60, 5, 40},
        // A hit far beyond the step ends it, and the next begins whole.
        {1000, 1, 90, 8, 1040},
        // Exactly at the end of a level counts that level as passed.
        {30, 1, 60, 9, 1070},
        {60, 2, largest, largest, 1130},
        // Nothing more counts.
        {500, 2, largest, largest, 1130},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.total);
        tiger.onGetDamage(hit.damage, DamageType::Near);
        EXPECT_EQ(tiger.curStepIndex(), hit.step);
        EXPECT_EQ(HealthOf(tiger), hit.health);
        EXPECT_EQ(AttackOf(tiger), hit.attack);
        EXPECT_EQ(tiger.DamageSumUp(), hit.total);
        EXPECT_FALSE(tiger.isDead());
    }
    // Past the last step there is no property, so a caller has to check for null. The unit itself
    // lives on, with health and attack at the largest float.
    EXPECT_EQ(tiger.currentProperty(), nullptr);
    Frames(300);
    EXPECT_TRUE(tiger.GetNode().IsActive());
}

TEST_F(TigerTest, ItsScoreOutlivesThePoolAndTheNextBattleStartsAtNothing)
{
    Tigger& tiger = Tiger();
    tiger.onGetDamage(150, DamageType::Near);
    tiger.SetBossSkillCD("DashState");
    arena->Clear();
    // The pooled unit still tells its score: 100 from the first step and the 50 that went beyond
    // it. It is back at 0 once the unit has been spawned and set to its first step again.
    EXPECT_EQ(tiger.DamageSumUp(), 150);

    Tigger& again = Tiger();
    ASSERT_EQ(&again, &tiger);
    EXPECT_EQ(again.DamageSumUp(), 0);
    EXPECT_EQ(again.curStepIndex(), 0);
    EXPECT_FALSE(again.inGrandCD());
    EXPECT_FALSE(again.isBossSkillCD("DashState"));
    again.onGetDamage(30, DamageType::Near);
    EXPECT_EQ(again.DamageSumUp(), 30);
    EXPECT_EQ(HealthOf(again), 70);
}

TEST_F(TigerTest, ASkillWaitsForTheSharedPauseAndForItsOwn)
{
    Tigger& tiger = Tiger();
    const float pause = tiger.Stats().SkillCD;
    // Starts two cooldowns: the skill's own, and the shared pause in which no skill is usable at
    // all.
    tiger.SetBossSkillCD("DashState");
    EXPECT_EQ(tiger.FindUsableSkill(), "NoSkill");
    // The skills' own cooldowns wait for the battle; the shared one does not.
    EXPECT_NEAR(RunUntil([&] { return !tiger.inGrandCD(); }), pause, 0.05);
    EXPECT_EQ(tiger.FindUsableSkill(), "SummonState_1");
    // Ten seconds at 60 frames each, twice the cooldown of 5, and the skill still waits because no
    // battle runs. The rest reads 0 all the same, so a rest of 0 does not mean that the skill is
    // ready.
    Frames(600);
    EXPECT_TRUE(tiger.isBossSkillCD("DashState"));
    EXPECT_NEAR(tiger.GetBossSkillRestCD("DashState"), 0, 1e-6);

    BeginStanding(tiger);
    EXPECT_NEAR(RunUntil([&] { return !tiger.isBossSkillCD("DashState"); }), 5, 0.05);
    EXPECT_EQ(tiger.GetBossSkillRestCD("DashState"), 0);
    std::map<std::string, int> chosen;
    // Finding a skill neither uses it nor starts a cooldown, so it can be drawn again and again.
    // Two ready skills share 400 draws evenly, and 40 is four times the standard deviation of 10.
    for (int i = 0; i < 400; ++i)
        ++chosen[tiger.FindUsableSkill()];
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_NEAR(chosen["DashState"], 200, 40);
    EXPECT_NEAR(chosen["SummonState_1"], 200, 40);

    // The second step may also throw a bomb, and never a skill past its count.
    tiger.onGetDamage(100, DamageType::Near);
    chosen.clear();
    for (int i = 0; i < 300; ++i)
        ++chosen[tiger.FindUsableSkill()];
    EXPECT_EQ(chosen.size(), 3);
}

TEST_F(TigerTest, ASummonStandsInItsLayoutAndComesBackOnlyWhenAllHaveFallen)
{
    Tigger& tiger = Tiger();
    tiger.Summon("Summon_A1");
    // A copy, since the tiger's own entry is gone once all have fallen, while the test still needs
    // the cubs.
    const std::vector<Ref<BaseSoldier>> cubs = tiger.Summoned().at("Summon_A1");
    ASSERT_EQ(cubs.size(), 5);
    // The first stands 2.6 ahead, and the second 2 ahead and 1.4 to the left, of a tiger that faces -z.
    EXPECT_LT(glm::distance(cubs[0]->Position(), Vec3(0, 0, 7.4f)), 0.01f);
    EXPECT_LT(glm::distance(cubs[1]->Position(), Vec3(1.4f, 0, 8)), 0.01f);
    for (const Ref<BaseSoldier>& cub : cubs) {
        EXPECT_EQ(cub->soldierCamp, AI);
        EXPECT_EQ(HealthOf(*cub), 30);
        EXPECT_EQ(AttackOf(*cub), 3);
        EXPECT_TRUE(cub->IsInState(StateName::Idle));
        EXPECT_TRUE(std::ranges::count(Arena::Living(AI), cub));
    }
    EXPECT_FALSE(tiger.FitSkillCondition("SummonState_1"));

    for (size_t i = 0; i + 1 < cubs.size(); ++i)
        cubs[i]->onGetDamage(100, DamageType::Near);
    // One cub is still alive and has to leave Idle; the dead ones must not be brought out of Dead.
    tiger.SummonerBeginBattle("Summon_A1");
    EXPECT_TRUE(cubs[0]->IsInState(StateName::Dead));
    EXPECT_FALSE(cubs.back()->IsInState(StateName::Idle));
    EXPECT_FALSE(tiger.FitSkillCondition("SummonState_1"));
    cubs.back()->onGetDamage(100, DamageType::Near);
    EXPECT_TRUE(tiger.FitSkillCondition("SummonState_1"));
    EXPECT_FALSE(tiger.Summoned().contains("Summon_A1"));

    // An ID that the step does not list calls nobody.
    tiger.Summon("Summon_A2");
    // The entry exists although it is empty, and an empty group counts as dead.
    EXPECT_TRUE(tiger.Summoned().at("Summon_A2").empty());
    EXPECT_TRUE(tiger.CheckSummonersDead("Summon_A2"));
}

TEST_F(TigerTest, ABombFliesOnItsArcAndBlowsUpTheArmyAtTheEndOfItsFuse)
{
    auto& bomb = dynamic_cast<BombWeapon&>(arena->Spawn(AI, "BossBomb", {0, 0, 0}));
    bomb.Fire({0, 0, 0}, {0, 0, 4.5f}, 1);
    // The flight takes 1 s between two points of equal height: 5 upwards under a pull of 10 gives
    // 5 * 1 - 10 / 2 * 1 * 1 = 0 at its end.
    EXPECT_NEAR(bomb.LaunchVelocity().y, 5, 1e-5);
    EXPECT_NEAR(RunUntil([&] { return !bomb.isFlying(); }), 1, 0.05);
    EXPECT_NEAR(bomb.Position().z, 4.5f, 0.1f);
    EXPECT_NEAR(bomb.Position().y, 0, 0.15f);
    EXPECT_TRUE(bomb.isCounting());
    EXPECT_TRUE(bomb.modelCollider->IsEnabled());
    arena->Clear();

    Tigger& tiger = Tiger();
    const BaseSoldier& near = arena->Spawn(PC, "A1", {0, 0, 2});
    const BaseSoldier& far = arena->Spawn(PC, "A2", {4, 0, -6});
    // The blast does its damage only while this flag is set. It belongs to a shared instance, so
    // the test has to clear it at its end for those that follow.
    BattleManager::Instance().InBattle = true;
    tiger.SummonBomb();
    const Ref<BombWeapon> thrown = tiger.lastBomb();
    ASSERT_TRUE(thrown);
    // The bomb's health is the first of the step's customDatas; the second is the damage of its
    // blast.
    EXPECT_EQ(HealthOf(*thrown), 20);
    EXPECT_FALSE(tiger.FitSkillCondition("SummonBomb"));
    // The collider is off in flight and comes on when the bomb has landed and its fuse is running.
    EXPECT_FALSE(thrown->modelCollider->IsEnabled());
    RunUntil([&] { return thrown->isCounting(); });
    // 6.5 ahead of the tiger.
    EXPECT_NEAR(glm::distance(thrown->Position(), Vec3(0, 0, 3.5f)), 0, 0.2f);
    EXPECT_NEAR(RunUntil([&] { return thrown->isDead(); }, 11), 10, 0.05);
    EXPECT_FALSE(thrown->GetNode().IsActive());
    EXPECT_TRUE(tiger.FitSkillCondition("SummonBomb"));
    // The blast reaches them half a second later, wherever they stand.
    Frames(20);
    EXPECT_FALSE(near.isDead());
    // Twenty frames are a third of a second, and 0.17 more make up the half.
    EXPECT_NEAR(RunUntil([&] { return near.isDead() && far.isDead(); }), 0.17, 0.05);
    EXPECT_TRUE(near.IsInState(StateName::FloatDead));
    BattleManager::Instance().InBattle = false;
}

TEST_F(TigerTest, ABombBrokenBeforeItsTimeOrAfterTheBattleHarmsNobody)
{
    Tigger& tiger = Tiger();
    const BaseSoldier& soldier = arena->Spawn(PC, "A1", {0, 0, 2});
    BattleManager::Instance().InBattle = true;
    for (int round = 0; round < 2; ++round) {
        tiger.SummonBomb();
        const Ref<BombWeapon> bomb = tiger.lastBomb();
        RunUntil([&] { return bomb->isCounting(); });
        Frames(60);
        bomb->onGetDamage(20, DamageType::Near);
        EXPECT_TRUE(bomb->isDead());
        EXPECT_FALSE(bomb->GetNode().IsActive());
        EXPECT_TRUE(Node::FindActive("Boss_BombBreak"));
        EXPECT_EQ(Node::FindActive("Boss_Blast"), nullptr);
        // Longer than the fuse of 10 s, so a blast still pending from the broken bomb would come
        // within this time.
        Frames(60 * 11);
        EXPECT_FALSE(soldier.isDead());
        EXPECT_TRUE(tiger.FitSkillCondition("SummonBomb"));
    }
    // The battle is decided between the blast and its damage.
    tiger.SummonBomb();
    // Stops at the blast, half a second before its damage is due. Clearing the flag in that gap
    // must call the damage off.
    RunUntil([&] { return tiger.lastBomb()->isDead(); }, 12);
    EXPECT_TRUE(Node::FindActive("Boss_Blast"));
    BattleManager::Instance().InBattle = false;
    Frames(60);
    EXPECT_FALSE(soldier.isDead());
}

TEST_F(TigerTest, ADashWindsUpThenRunsAtTheFarthestUntilASpearmanStopsIt)
{
    struct Case {
        std::string_view kind;
        bool stops;
    };
    for (const Case& test : {Case{"A2", false}, Case{"A1", true}}) {
        SCOPED_TRACE(test.kind);
        Tigger& tiger = Tiger({0, 0, 10});
        arena->Spawn(PC, "A2", {0, 0, 6}, 1000);
        const BaseSoldier& friendly = arena->Spawn(AI, "A2", {0.5f, 0, 4}, 1000);
        BaseSoldier& target = arena->Spawn(PC, test.kind, {0, 0, 0}, 1000);
        tiger.SwitchState(StateName::Dash);
        // One frame short of two seconds, the tiger must not have moved yet.
        Frames(119);
        EXPECT_EQ(tiger.Position().z, 10);
        const float speed = tiger.Stats().dashSpeed;
        RunUntil([&] { return !tiger.IsInState(StateName::Dash); }, 3);
        if (test.stops) {
            EXPECT_TRUE(tiger.IsInState("DashStop"));
            EXPECT_EQ(HealthOf(target), 1000);
            EXPECT_NEAR(RunUntilState(tiger, StateName::Decide), 0.5, 0.05);
        } else {
            // It ran its whole way, up to the edge of the farthest, and hurt it and the one on the way.
            const float run = 10 - tiger.GetBodyDistance(target.Position());
            // The run ends one body reach of the tiger before the target, or after dashTime at
            // dashSpeed, whichever is shorter.
            EXPECT_NEAR(10 - tiger.Position().z, std::min(run, speed * tiger.Stats().dashTime), 0.3f);
            // One attack and no more: touching a soldier over several frames must not hurt it
            // again.
            EXPECT_EQ(HealthOf(target), 1000 - AttackOf(tiger));
            EXPECT_EQ(HealthOf(*Arena::Living(PC)[0]), 1000 - AttackOf(tiger));
        }
        EXPECT_EQ(HealthOf(friendly), 1000);
        EXPECT_FALSE(tiger.GetNode().Find("dashCollider")->Get<Collider>()->IsEnabled());
        arena->Clear();
    }
}

TEST_F(TigerTest, WithNoSkillReadyItChasesTheNearestAtOnce)
{
    Tigger& tiger = Tiger();
    arena->Spawn(PC, "A1", {3, 0, 0});
    const BaseSoldier& nearest = arena->Spawn(PC, "A1", {0, 0, 4});
    // Puts the shared pause on, so even DashState, whose own cooldown is not running, cannot be
    // chosen.
    tiger.SetBossSkillCD("SummonState_1");
    tiger.onBattleBegin();
    Frames(2);
    EXPECT_TRUE(tiger.IsInState(StateName::Chase));
    EXPECT_EQ(tiger.curTarget.Get(), &nearest);
}

TEST_F(TigerTest, EachClawLandsAtItsOwnTimeAndIsOffInThePause)
{
    // The seed may change which claw strikes, and the blow is due at 0.6 or at 0.485 s. The two
    // windows of 0.04 do not touch, so a blow midway between them fails.
    for (const uint64_t seed : {1, 2, 3, 4}) {
        NewArena(seed);
        Tigger& tiger = Tiger({0, 0, 2.5f});
        const BaseSoldier& dummy = arena->Spawn(PC, "A1", {0, 0, 0}, 10000);
        tiger.curTarget = &const_cast<BaseSoldier&>(dummy);
        tiger.SwitchState(StateName::Chase);
        RunUntilState(tiger, StateName::Attack);
        const double landed = RunUntilHurt(dummy);
        EXPECT_TRUE(std::abs(landed - 0.6) < 0.04 || std::abs(landed - 0.485) < 0.04) << landed;
        RunUntilState(tiger, StateName::AttackCD);
        EXPECT_FALSE(tiger.weapon->weaponCollider->IsEnabled());
        EXPECT_NEAR(RunUntilState(tiger, StateName::Decide), tiger.soldierProperty->AttackCD, 0.05);
    }
}

} // namespace

namespace {

using ShippedTiger = ArenaTest;

TEST_F(ShippedTiger, KeepsToTheRulesOfItsSteps)
{
    auto& tiger = dynamic_cast<Tigger&>(arena->Spawn(AI, "WorldBoss1", {0, 0, 12}));
    const WorldBossConfig* boss = tiger.bossConfig();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->bossEnemyConfig.soldiersInfo[0].soldierType, SoldierType::WorldBoss1);
    for (const WorldBossConfig::WorldBossProperty& step : boss->worldBossProperties) {
        SCOPED_TRACE(step.propertyName);
        // The levels are portions of the step's health, so they have to add up to it, as 40 + 60 =
        // 100 in the small table.
        EXPECT_EQ(std::accumulate(step.hp_levels.begin(), step.hp_levels.end(), 0.0f), step.hp);
        // The attack is picked by the number of levels passed, counted from 0, so three health
        // levels ask for at least four attacks.
        EXPECT_GT(step.atk_levels.size(), step.hp_levels.size());
        EXPECT_LE(step.skillCount, std::ssize(boss->skills));
        for (int i = 0; i < step.skillCount; ++i) {
            const std::string& skill = boss->skills[i].skillState;
            // A skill names its state as text, so the compiler cannot catch a name that the tiger
            // does not have.
            EXPECT_TRUE(tiger.HasState(skill)) << skill;
            if (skill == "SummonBomb") {
                ASSERT_GE(step.customDatas.size(), 2);
                EXPECT_GT(ParseNumber<float>(step.customDatas[0].parameter).value_or(0), 0);
                // Lethal to any soldier.
                EXPECT_GE(ParseNumber<float>(step.customDatas[1].parameter).value_or(0), 1e9f);
            }
            if (skill.starts_with("SummonState"))
                EXPECT_TRUE(step.FindSummonData(skill.back() == '1' ? "Summon_A1" : "Summon_A2"));
        }
    }
}

TEST_F(ShippedTiger, ASecondBattleOnTheSamePoolClimbsTheLadderFromItsFoot)
{
    auto& tiger = dynamic_cast<Tigger&>(arena->Spawn(AI, "WorldBoss1", {0, 0, 12}));
    tiger.SetStepProperty(0);
    const WorldBossConfig::WorldBossProperty& first = *tiger.currentProperty();
    ASSERT_GE(first.atk_levels.size(), 2);
    // Damage equal to the first level counts it as passed, so the second attack applies.
    tiger.onGetDamage(first.hp_levels[0], DamageType::Near);
    EXPECT_EQ(tiger.soldierProperty->Attack, first.atk_levels[1]);
    arena->Clear();

    auto& again = dynamic_cast<Tigger&>(arena->Spawn(AI, "WorldBoss1", {0, 0, 12}));
    ASSERT_EQ(&again, &tiger);
    again.SetStepProperty(0);
    again.onGetDamage(1, DamageType::Near);
    // Had the count of passed levels survived the pool, a later attack would stand here.
    EXPECT_EQ(again.soldierProperty->Attack, first.atk_levels[0]);
    EXPECT_EQ(again.DamageSumUp(), 1);
}

TEST_F(ShippedTiger, AStrongArmyMeetsEverySkillAndAllStepsWithoutAnError)
{
    auto& tiger = dynamic_cast<Tigger&>(arena->Spawn(AI, "WorldBoss1", {0, 0, 12}));
    tiger.SetStepProperty(0);
    arena->Deploy(PC, "A1", 12, 6, 2, 20000);
    arena->Deploy(PC, "A2", 8, 4, 6, 20000);
    for (const Ref<BaseSoldier>& soldier : Arena::Living(PC))
        soldier->SetSoldierAtk(120);
    // The army is strong enough to bring the boss through all its steps. After the last one the
    // tiger cannot be hurt, so the fight ends with the death of the army and not with that of the
    // tiger.
    arena->Begin();
    std::set<std::string> states;
    RunUntil(
        [&] {
            states.insert(tiger.curStateName());
            return Arena::Living(PC).empty();
        },
        600);
    EXPECT_EQ(tiger.currentProperty(), nullptr);
    for (const char* state : {"SummonState_1", "SummonState_2", "SummonBomb", "DashState", "AttackState"})
        EXPECT_TRUE(states.contains(std::string("TiggerAI+") + state)) << state;
}

} // namespace
