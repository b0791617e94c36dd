/*
 * Pits melee soldiers, riders and beasts against chosen targets and checks the health they take,
 * the frames at which blows land and the state they are left in. A test spawns units on the shared
 * arena, begins the battle of those that are to act, and waits on states, health or effects, so
 * each measured time starts where the wait before it ended. Most targets never have their battle
 * begun and so serve as passive marks. Arena's Clear hands units back for reuse, and several tests
 * hold on to a reference across it to see what a reused unit carries over.
 */
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundMgr.h"
#include "game/units/ArenaTest.h"
#include "game/units/DashHelper.h"
#include "game/units/SoldierSkill.h"
#include "game/units/kinds/Beasts.h"

namespace {

// The melee kinds, the riders and the beasts, with the kinds that were there before them.
const std::vector<std::string_view> fighters = {"A1",  "A2",   "B1",   "B3", "C11",  "C12",  "C31",
                                                "D11", "D12",  "D31",  "Z1", "Z1_1", "Z1_3", "Z1_4",
                                                "Z2",  "Z2_1", "Z2_3", "Z3", "Z3_1"};

class MeleeKindsTest : public ArenaTest {
protected:
    // A child that does not exist counts as not shown, so one list of effects can be checked on
    // kinds that have only some of them.
    static bool IsShown(const BaseSoldier& unit, std::string_view child)
    {
        const Ref<Node> found = unit.GetNode().Find(child);
        return found && found->IsActive();
    }
    static const SoldierSkillConfig& SkillOf(SoldierType kind)
    {
        // The result is dereferenced unchecked, so this is only for kinds that have a skill; the
        // pool test below asks for the pointer itself, because some of its kinds may have none.
        return *ConfigManager::Instance().skillConfig.GetSkillConfig(kind);
    }
};

} // namespace

// A hit of 10 of each type, on a fresh unit of each kind, and on spearmen in their skill.
TEST_F(MeleeKindsTest, ShieldsSoftenOnlyMissilesAndSpearsShrugOffCharges)
{
    struct Case {
        std::string_view kind;
        float missile, charge;
        // What Still leaves of any hit.
        float still = 1;
    };
    // C11 and D11 come twice, plain and in their skill. Still scales the hit before or after the
    // shield alike: for D11 a missile of 10 leaves 10 * 0.45 * 0.5 = 2.25.
    for (const Case& each : {Case{"B1", 5, 10},
                             {"C11", 5, 0},
                             {"D11", 5, 0},
                             {"Z2_1", 5, 0},
                             {"D31", 5, 10},
                             {"B3", 10, 10},
                             {"C12", 10, 10},
                             {"Z1_1", 10, 10},
                             {"Z0", 10, 10},
                             {"Z2", 10, 10},
                             {"C11", 2.5f, 0, 0.5f},
                             {"D11", 2.25f, 0, 0.45f}}) {
        SCOPED_TRACE(fmt::format("{}, Still leaving {}", each.kind, each.still));
        BaseSoldier& unit = arena->Spawn(PC, each.kind, {0, 0, 0}, 1000);
        // The skill is used without a battle, so nothing but the hits below touches the unit's
        // health.
        if (each.still < 1)
            unit.onUseSkill({});
        for (const DamageType type : {DamageType::Near, DamageType::Explosion, DamageType::Dot, DamageType::Through})
            unit.onGetDamage(10, type);
        // Four hits of 10 that no shield or spear softens. For D11 in its skill that is 1000 - 40
        // * 0.45 = 982, then 979.75 after the missile, and the charge takes nothing more.
        const float others = 1000 - 40 * each.still;
        EXPECT_NEAR(HealthOf(unit), others, 1e-3);
        unit.onGetDamage(10, DamageType::Remote);
        EXPECT_NEAR(HealthOf(unit), others - each.missile, 1e-3);
        // The shield lights only if it took something off beyond what Still did: for C11 in its
        // skill 2.5 < 5 shows it, for B3 10 < 10 does not.
        EXPECT_EQ(IsShown(unit, "shieldEffect"), each.missile < 10 * each.still);
        unit.onGetDamage(10, DamageType::Dash);
        EXPECT_NEAR(HealthOf(unit), others - each.missile - each.charge, 1e-3);
        arena->Clear();
    }
}

TEST_F(MeleeKindsTest, ARageQuickensBlowsForItsTimeAndASwordsmanNeverStands)
{
    for (const std::string_view kind : {"B1", "C12", "D12"}) {
        SCOPED_TRACE(kind);
        BaseSoldier& unit = arena->Spawn(PC, kind, {0, 0, 0});
        // The stump has health enough to outlast the whole skill, so the fight cannot end before
        // the rage does.
        arena->Spawn(AI, "Z0", {0, 0, 1.4f}, 1e6);
        unit.onBattleBegin();
        unit.onUseSkill({});
        const SoldierSkillConfig& skill = SkillOf(unit.soldierType);
        const SoldierProperty& stats = *unit.soldierProperty;
        // The config keeps its parameters as text: the first is the rate of attack speed, the
        // second that of movement.
        EXPECT_FLOAT_EQ(stats.AttackSpeedRate(), std::stof(skill.skillCustomParams[0].param));
        EXPECT_FLOAT_EQ(stats.MoveSpeedRate, std::stof(skill.skillCustomParams[1].param));
        EXPECT_TRUE(IsShown(unit, "skillEffect"));
        EXPECT_FALSE(unit.HasState(StateName::Still));
        // No frame has run since the skill was used, so this wait measures its full duration.
        EXPECT_NEAR(RunUntil([&] { return !IsShown(unit, "skillEffect"); }), skill.skillDuration, 0.05);
        EXPECT_EQ(stats.AttackSpeedRate(), 1);
        EXPECT_EQ(stats.MoveSpeedRate, 1);
        arena->Clear();
    }
}

// The hammer's blow is live from frame 18 to 44 of 50, lit meanwhile, and hits all that it reaches.
TEST_F(MeleeKindsTest, AHammerBlowLandsLateLightsItsHammerAndHitsAllItReaches)
{
    // Each time below is divided by the rate, so at 2 the whole blow is twice as fast as at 1.
    for (const float rate : {2.0f, 1.0f}) {
        SCOPED_TRACE(rate);
        auto& hammerman = dynamic_cast<NearSoldier&>(arena->Spawn(AI, "C12", {0, 0, 0}));
        // Both stand within one swing, on either side of its middle, and their battle is not
        // begun, so they neither move nor strike back.
        const BaseSoldier &left = arena->Spawn(PC, "A1", {-0.4f, 0, -1.2f}),
                          &right = arena->Spawn(PC, "A1", {0.4f, 0, -1.2f});
        const Node& glow = hammerman.weapon->GetNode().Child(0);
        hammerman.SetSoldierAtkSpdMod(rate);
        hammerman.onBattleBegin();
        RunUntilState(hammerman, StateName::Attack);
        EXPECT_FALSE(glow.IsActive());
        // Frame 18 at 30 frames a second is 0.6 s, or 0.3 s at the double rate.
        EXPECT_NEAR(RunUntilHurt(left), 0.6 / rate, 0.04);
        // Checked in the very frame in which the left one was hurt: one swing strikes both at
        // once.
        EXPECT_EQ(HealthOf(right), 90);
        EXPECT_TRUE(glow.IsActive());
        // Counted from the hit, not from the start of the blow: 26 frames, 0.87 s at rate 1 and
        // 0.43 s at rate 2.
        EXPECT_NEAR(RunUntil([&] { return !glow.IsActive(); }), (44 - 18) / 30.0 / rate, 0.04);
        // The rest of the clip, frames 44 to 50, is 0.2 s at rate 1.
        EXPECT_NEAR(RunUntilState(hammerman, StateName::AttackCD), 6 / 30.0 / rate, 0.04);

        // A second blow is cut off while the hammer is lit. Clearing the arena has to put out the
        // glow and the weapon's collider, as the blow will not reach the frame that would have
        // done it.
        RunUntilState(hammerman, StateName::Attack);
        RunUntil([&] { return glow.IsActive(); });
        arena->Clear();
        EXPECT_FALSE(glow.IsActive());
        EXPECT_FALSE(hammerman.weapon->weaponCollider->IsEnabled());
        // A volume that was on at the last step still has one more, so the next fight stands elsewhere.
        Frames();
    }
}

// Each rider dashes through a file of archers, hurting each once, until a spearman's spear ends its dash.
TEST_F(MeleeKindsTest, ARiderDashesThroughAFileUntilASpearmanStopsIt)
{
    for (const std::string_view kind : {"B3", "C31", "D31"}) {
        SCOPED_TRACE(kind);
        BaseSoldier& rider = arena->Spawn(PC, kind, {0, 0, 0});
        const BaseSoldier &first = arena->Spawn(AI, "A2", {0, 0, 3}), &second = arena->Spawn(AI, "A2", {0.3f, 0, 5});
        const BaseSoldier& spearman = arena->Spawn(AI, "A1", {0, 0, 7.5f});
        rider.onBattleBegin();
        // The dash is aimed far beyond the spearman at 7.5, so if it ends short of him, he is what
        // stopped it.
        rider.onUseSkill({0, 0, 30});
        EXPECT_TRUE(IsShown(rider, "skillEffect"));
        EXPECT_TRUE(rider.modelCollider->IsTrigger());
        // It gallops at the pace of its dash, with the collider that charges as it chases put away.
        const auto& mount = dynamic_cast<const IDashHelper&>(rider);
        EXPECT_FLOAT_EQ(rider.modelAnimator->speed, mount.DashSpeed() * 1.2f / rider.soldierProperty->Speed);
        EXPECT_FALSE(mount.skillCollider->IsEnabled());
        RunUntil([&] { return !rider.IsInState(StateName::Dash); });
        EXPECT_LT(rider.Position().z, 7.5f);
        // Two archers of 100, less 10 each.
        EXPECT_EQ(HealthOf(first) + HealthOf(second), 180);
        // The spearman shrugs off the charge that he ends.
        EXPECT_EQ(HealthOf(spearman), 100);
        EXPECT_TRUE(rider.IsInState(StateName::Target) || rider.IsInState(StateName::Chase));
        // The collider that was put away for the dash has to be back once the rider chases again,
        // or it could no longer charge by contact.
        RunUntilState(rider, StateName::Chase);
        EXPECT_TRUE(mount.skillCollider->IsEnabled());
        arena->Clear();
    }
}

// Without a dash, a rider charges what it rides up to once in each pause, and only once the battle has begun. Its
// blows take no notice of the rate of attack speed.
TEST_F(MeleeKindsTest, ARiderChargesOncePerPauseAndStrikesAtItsOwnPace)
{
    BaseSoldier& rider = arena->Spawn(AI, "B3", {0, 0, 0});
    BaseSoldier& dummy = arena->Spawn(PC, "Z0", {0, 0, -5}, 1000);
    auto& contact = dynamic_cast<ContactListener&>(rider);
    // The contact is reported by hand, before the battle has begun, and must do no harm.
    contact.OnTriggerBegan(*dummy.modelCollider);
    EXPECT_EQ(HealthOf(dummy), 1000);

    // Were the rate heeded, the times of the blows below would be halved.
    rider.SetSoldierAtkSpdMod(2);
    rider.onBattleBegin();
    // The first loss is the charge, made as the rider comes into contact: 1000 to 990.
    RunUntilHurt(dummy);
    EXPECT_EQ(HealthOf(dummy), 990);
    RunUntilState(rider, StateName::Attack);
    // This one is the blow itself, 0.4 s into the attack, which leaves 980.
    EXPECT_NEAR(RunUntilHurt(dummy), 0.4, 0.05);
    // From one blow to the next is a whole attack of 1 s and the pause after it. The rider stays
    // close meanwhile, and the 970 below shows that no charge slipped in between.
    EXPECT_NEAR(RunUntilHurt(dummy), 1 + rider.soldierProperty->AttackCD, 0.07);
    EXPECT_EQ(HealthOf(dummy), 970);
    // Still within the pause, so a fresh contact takes nothing.
    contact.OnTriggerBegan(*dummy.modelCollider);
    EXPECT_EQ(HealthOf(dummy), 970);

    // A second battle does not wait out the pause that the first began.
    rider.Reset();
    rider.onBattleBegin();
    contact.OnTriggerBegan(*dummy.modelCollider);
    EXPECT_EQ(HealthOf(dummy), 960);
    // The charge by contact is not the skill, and does not light its effect.
    EXPECT_FALSE(IsShown(rider, "skillEffect"));
}

TEST_F(MeleeKindsTest, AGorillaSmashesAndSweepsItsBeamByTurns)
{
    auto& gorilla = dynamic_cast<Gorilla&>(arena->Spawn(AI, "Z1", {0, 0, 0}));
    // Fewer sounds than a beast draws from.
    gorilla.hit.sounds = {"Hit_Heavy"};
    AssetsManager::OnLoadAsset("Sound/Hit_Heavy");
    // Near enough for the smash, while the two behind at -4 are out of its reach and can only be
    // hurt by the beam.
    const BaseSoldier& target = arena->Spawn(PC, "Z0", {0, 0, -1.9f}, 1000);
    const BaseSoldier &left = arena->Spawn(PC, "Z0", {1.3f, 0, -4}), &right = arena->Spawn(PC, "Z0", {-1.5f, 0, -4});
    gorilla.onBattleBegin();
    RunUntilState(gorilla, "Attack_1_State");
    RunUntilHurt(target);
    EXPECT_EQ(SoundMgr::Instance().CountPlayingEffects(), 1);
    // Both still have their full 100, so the smash touched only the near one.
    EXPECT_EQ(HealthOf(left) + HealthOf(right), 200);
    EXPECT_FALSE(gorilla.IsShooting());

    RunUntilState(gorilla, "Attack_2_State");
    // The gorilla stares for 10 frames before the beam comes on, and the beam then lasts 1 s.
    EXPECT_NEAR(RunUntil([&] { return gorilla.IsShooting(); }), 10 / 30.0, 0.04);
    EXPECT_NEAR(RunUntil([&] { return !gorilla.IsShooting(); }), 1, 0.04);
    EXPECT_EQ(HealthOf(left), 90);
    EXPECT_EQ(HealthOf(right), 90);
    RunUntilState(gorilla, "Attack_1_State");
    // The same 180 as at the end of the sweep: nothing burns on once the beam is off.
    EXPECT_EQ(HealthOf(left) + HealthOf(right), 180);

    gorilla.onBattleEnd();
    EXPECT_TRUE(gorilla.IsInState(StateName::Idle));
}

// The beam sweeps one way over units that stand still, near its pivot and far along it, and burns each once.
TEST_F(MeleeKindsTest, AGorillasBeamBurnsEachStandingEnemyOncePerSweep)
{
    auto& gorilla = dynamic_cast<Gorilla&>(arena->Spawn(AI, "Z1", {0, 0, 0}));
    const BaseSoldier& near = arena->Spawn(PC, "Z0", {0, 0, -1.9f}, 1000);
    const BaseSoldier &middle = arena->Spawn(PC, "Z0", {0.6f, 0, -3}, 1000),
                      &far = arena->Spawn(PC, "Z0", {-1, 0, -4.5f}, 1000);
    const BaseSoldier* const standing[] = {&near, &middle, &far};
    gorilla.onBattleBegin();
    for (int sweep = 0; sweep < 2; ++sweep) {
        SCOPED_TRACE(sweep);
        RunUntilState(gorilla, "Attack_2_State");
        RunUntil([&] { return gorilla.IsShooting(); });
        // One count for each unit, of the frames in which its health fell during this sweep.
        std::vector<int> hits(std::size(standing));
        std::vector<float> health;
        // Noted anew for each sweep, so the smash that falls between two sweeps is not taken for a
        // burn.
        for (const BaseSoldier* unit : standing)
            health.push_back(HealthOf(*unit));
        while (gorilla.IsShooting()) {
            Frames();
            for (size_t i = 0; i < hits.size(); ++i) {
                const float now = HealthOf(*standing[i]);
                // A unit burnt in two frames would count 2, even if the total lost looked
                // plausible. The health is then updated, so one loss is not counted again in the
                // next frame.
                hits[i] += now < health[i];
                health[i] = now;
            }
        }
        EXPECT_EQ(hits, std::vector<int>(hits.size(), 1));
    }
}

// At twice the attack speed a beast's blows and pauses take half as long, but the gorilla's beam sweeps for as long as
// ever, after a stare of fixed length.
TEST_F(MeleeKindsTest, ABeastsBlowsQuickenWithAttackSpeedButItsSweepDoesNot)
{
    // The first entry fixes the tuple's type, which the braces after it take on. Each beast gets a
    // target at its own reach.
    for (const auto& [kind, reach, blow] : {std::tuple{"Z1", 1.9f, "Attack_1_State"}, {"Z2", 2.3f, "AttackState"}}) {
        SCOPED_TRACE(kind);
        BaseSoldier& beast = arena->Spawn(AI, kind, {0, 0, 0});
        const BaseSoldier& target = arena->Spawn(PC, "Z0", {0, 0, -reach}, 1000);
        beast.SetSoldierAtkSpdMod(2);
        beast.onBattleBegin();
        RunUntilState(beast, blow);
        // Frame 19 at the double rate is about 0.32 s, and the 3 frames left of the blow take 0.05
        // s.
        EXPECT_NEAR(RunUntilHurt(target), 19 / 30.0 / 2, 0.04);
        EXPECT_NEAR(RunUntilState(beast, StateName::AttackCD), 3 / 30.0 / 2, 0.04);
        // The pause is halved by the same rate of 2.
        const double pause = beast.soldierProperty->AttackCD / 2;
        if (auto* gorilla = dynamic_cast<Gorilla*>(&beast)) {
            EXPECT_NEAR(RunUntilState(beast, "Attack_2_State"), pause, 0.04);
            // Neither the stare of 10 frames nor the sweep of 1 s is divided by the rate.
            EXPECT_NEAR(RunUntil([&] { return gorilla->IsShooting(); }), 10 / 30.0, 0.04);
            EXPECT_NEAR(RunUntil([&] { return !gorilla->IsShooting(); }), 1, 0.04);
            // From the first beam to the pause takes 22 / 30 + 1 / 2 = 1.23 s, in which only the
            // half second owes to the rate. The sweep has used up 1 s of it, so 0.23 s are left.
            EXPECT_NEAR(RunUntilState(beast, StateName::AttackCD), (32 - 10) / 30.0 + 1 / 2.0 - 1, 0.04);
        } else {
            EXPECT_NEAR(RunUntilState(beast, blow), pause, 0.04);
        }
        arena->Clear();
    }
}

// Its blows alternate two clips, and only those of the first sound as they land; a reset does not start them again
// from the first.
TEST_F(MeleeKindsTest, AMammothAlternatesItsStampsAcrossBattles)
{
    const SoundMgr& sound = SoundMgr::Instance();
    // Both clips are loaded ahead, before any sound is counted.
    for (const char* clip : {"Sound/Hit_Stomp", "Sound/Hit_Heavy"})
        AssetsManager::OnLoadAsset(clip);
    BaseSoldier& mammoth = arena->Spawn(AI, "Z2", {0, 0, 0});
    const BaseSoldier& target = arena->Spawn(PC, "Z0", {0, 0, -2.3f}, 1000);
    mammoth.onBattleBegin();
    RunUntilState(mammoth, StateName::Attack);
    // Two frames let the animator pass into the clip of the new state before it is asked for it.
    Frames(2);
    EXPECT_TRUE(mammoth.modelAnimator->IsInState("Attack0"));
    RunUntilHurt(target);
    EXPECT_EQ(HealthOf(target), 990);
    EXPECT_EQ(sound.CountPlayingEffects(), 1);
    // The stamp has to fade out first. The state checked next shows that it did so within the
    // pause, with no second blow begun.
    RunUntil([&] { return sound.CountPlayingEffects() == 0; });
    ASSERT_TRUE(mammoth.IsInState(StateName::AttackCD));

    arena->Clear();
    // It must be the same mammoth from the pool, otherwise a second clip would say nothing about
    // what a reset keeps.
    ASSERT_EQ(&arena->Spawn(AI, "Z2", {0, 0, 0}), &mammoth);
    const BaseSoldier& next = arena->Spawn(PC, "Z0", {0, 0, -2.3f}, 1000);
    mammoth.onBattleBegin();
    RunUntilState(mammoth, StateName::Attack);
    Frames(2);
    EXPECT_TRUE(mammoth.modelAnimator->IsInState("Attack1"));
    RunUntilHurt(next);
    // The second clip lands its hit without a sound.
    EXPECT_EQ(sound.CountPlayingEffects(), 0);
    RunUntilState(mammoth, StateName::AttackCD);
    RunUntilState(mammoth, StateName::Attack);
    Frames(2);
    EXPECT_TRUE(mammoth.modelAnimator->IsInState("Attack0"));
    mammoth.onBattleEnd();
    EXPECT_TRUE(mammoth.IsInState(StateName::Idle));
}

TEST_F(MeleeKindsTest, AStumpStandsUntilItIsFelled)
{
    BaseSoldier& stump = arena->Spawn(AI, "Z0", {0, 0, 0}, 30);
    // Starts 3 away, so that it has to walk up, and the stump has a while to show that it stays
    // put.
    BaseSoldier& swordsman = arena->Spawn(PC, "B1", {0, 0, -3});
    arena->Begin();
    Run(1);
    EXPECT_EQ(stump.curStateName(), "");
    EXPECT_EQ(stump.Position(), Vec3(0));
    RunUntil([&] { return stump.isDead(); });
    // Neither the blows nor its death have moved it.
    EXPECT_EQ(stump.Position(), Vec3(0));
    // The fallen stump stays on the field for 3.5 s before it is put away.
    EXPECT_NEAR(RunUntil([&] { return !stump.IsActive(); }), 3.5, 0.05);
    swordsman.onBattleEnd();
    EXPECT_TRUE(swordsman.IsInState(StateName::Win));
}

// Two of each kind against two of each other, on the same pools one after another: every fight ends.
TEST_F(MeleeKindsTest, EveryKindBeatsOrLosesToEveryOther)
{
    // Starting b after a gives each pair once and no kind against itself: 19 kinds make 171
    // fights.
    for (size_t a = 0; a < fighters.size(); ++a)
        for (size_t b = a + 1; b < fighters.size(); ++b) {
            SCOPED_TRACE(fmt::format("{} against {}", fighters[a], fighters[b]));
            arena->Deploy(PC, fighters[a], 2, 2, 3);
            arena->Deploy(AI, fighters[b], 2, 2, 3);
            arena->Begin();
            RunUntil(Arena::IsDecided, 60);
            // The battle is ended for the soldiers before they go back to the pool, as the next
            // fight draws on the same ones.
            for (const Ref<BaseSoldier>& soldier : arena->soldiers)
                soldier->onBattleEnd();
            arena->Clear();
        }
}

// Whatever a kind went through in one battle, it comes out of the pool fresh.
TEST_F(MeleeKindsTest, ASecondBattleOnTheSamePoolsStartsClean)
{
    for (const std::string_view kind : fighters) {
        SCOPED_TRACE(kind);
        BaseSoldier& unit = arena->Spawn(PC, kind, {0, 0, 0});
        const bool isRider = unit.HasState(StateName::Dash);
        arena->Deploy(AI, "A1", 3, 3, 2);
        arena->Begin();
        // Long enough to be under way, then the skill and a missile, so that the unit is cleared
        // with as much as possible still going on.
        Run(1);
        // Kinds without a skill have no config here and skip it.
        if (ConfigManager::Instance().skillConfig.GetSkillConfig(unit.soldierType))
            unit.onUseSkill({0, 0, 5});
        Run(0.5);
        unit.onGetDamage(30, DamageType::Remote);
        arena->Clear();

        // Asserted, because the checks below mean something only on the unit that has just been
        // through a fight.
        ASSERT_EQ(&arena->Spawn(PC, kind, {0, 0, 0}), &unit);
        EXPECT_TRUE(unit.IsInState(StateName::Idle));
        EXPECT_EQ(HealthOf(unit), 100);
        EXPECT_EQ(unit.soldierProperty->AttackSpeedRate(), 1);
        EXPECT_EQ(unit.soldierProperty->MoveSpeedRate, 1);
        // A rider's collider is a trigger even at rest, that of the others only while something
        // makes it so.
        EXPECT_EQ(unit.modelCollider->IsTrigger(), isRider);
        for (const std::string_view effect : {"skillEffect", "shieldEffect", "attackEffect", "laserWeapon"})
            EXPECT_FALSE(IsShown(unit, effect)) << effect;
        if (const auto* melee = dynamic_cast<const NearSoldier*>(&unit); melee && melee->weapon)
            EXPECT_FALSE(melee->weapon->weaponCollider->IsEnabled());
        // Unlike the mammoth's turn, which outlives a reset, this one goes back to 0.
        if (const auto* gorilla = dynamic_cast<const Gorilla*>(&unit))
            EXPECT_EQ(gorilla->atkAnima, 0);
        arena->Clear();
    }
}
