/*
 * Checks shooters, mounted archers, siege machines and aircraft by the damage, deaths and places
 * that their shots leave behind. One test runs a table of named fights, each on a fresh arena;
 * another weighs the near weapon against a foe too close to shoot; the last plays the player's
 * kinds against the opponent's twice on the same pools. A shot is followed by a further stretch of
 * running, since what it let fly may still be in the air when the shooter has gone into its pause.
 * The damage sums take targets of 100 health for granted.
 */
#include "engine/scene/Templates.h"
#include "game/military/MilitaryManager.h"
#include "game/units/ArenaTest.h"
#include "game/units/RemoteSoldier.h"

#include <functional>

namespace {

class RangedKindsTest : public ArenaTest {
protected:
    // Large, and sunk to its waist, so that it covers all the ground on which a shot at it may land.
    BaseSoldier& Mound(Vec3 at)
    {
        // An ordinary spearman, lowered by 4 and made eight times as large. It keeps its usual 100
        // health, which Damage relies on.
        BaseSoldier& mound = arena->Spawn(PC, "A1", at + Vec3(0, -4, 0));
        mound.GetNode().SetScale(Vec3(8));
        return mound;
    }
    // Begins it, and answers the seconds until its first shot is over.
    double FirstShot(BaseSoldier& shooter)
    {
        // Only the shooter's battle begins, so its targets stay where they were put.
        shooter.onBattleBegin();
        return RunUntilState(shooter, StateName::Attack) + RunUntilState(shooter, StateName::AttackCD);
    }
    // Measured from 100, so a unit spawned with less would count its missing health as damage.
    static float Damage(const std::vector<BaseSoldier*>& soldiers)
    {
        float lost = 0;
        for (const BaseSoldier* soldier : soldiers)
            lost += 100 - HealthOf(*soldier);
        return lost;
    }
    static int Hurt(const std::vector<BaseSoldier*>& soldiers)
    {
        // Compared with each one's own full health, so that it also works for a target spawned
        // with only 5.
        return int(std::ranges::count_if(soldiers, [](const BaseSoldier* soldier) {
            return HealthOf(*soldier) < soldier->soldierProperty->Health;
        }));
    }
    // Dereferenced unchecked: only for machines that have this node. What hangs below it is the
    // load not yet thrown.
    static const Node& Muzzle(const BaseSoldier& machine) { return *machine.GetNode().FindBelow("FirePostion"); }
};

// The name goes into the trace when a check fails, as the fights share one test.
struct Fight {
    std::string name;
    std::function<void()> play;
};

} // namespace

// Shooters stand on the opponent's side at the middle of the field, facing -z, and their targets on the player's.
TEST_F(RangedKindsTest, EachKindFightsInItsOwnWay)
{
    const std::vector<Fight> fights = {
        {"heavy bows loose three arrows a shot, and fire arrows strike all whom they meet",
         [this] {
             // Each hit takes 10. C21's three arrows take 30 whether one mound stands there or
             // two, as each arrow strikes one target. The fire arrows strike both mounds: 3 * 10 *
             // 2 = 60 for D21, and 1 * 10 * 2 = 20 for Z3_2.
             for (const auto& [kind, mounds, lost] :
                  {std::tuple{"B2", 1, 10}, {"C21", 1, 30}, {"C21", 2, 30}, {"D21", 2, 60}, {"Z3_2", 2, 20}}) {
                 SCOPED_TRACE(kind);
                 NewArena();
                 BaseSoldier& archer = arena->Spawn(AI, kind, Vec3(0));
                 std::vector<BaseSoldier*> targets;
                 for (int i = 0; i < mounds; ++i)
                     targets.push_back(&Mound({0, 0, -7}));
                 FirstShot(archer);
                 Run(0.5);
                 EXPECT_EQ(Damage(targets), lost);
             }
         }},
        {"volleys: three arrows, three salvos of three, two bolts, or a single throw",
         [this] {
             // For example, C21 takes 3 salvos * 3 arrows * 10 = 90, and C22's two bolts 20.
             for (const auto& [kind, lost] : {std::pair{"B2", 30}, {"C21", 90}, {"C22", 20}, {"B4", 10}, {"C42", 10}}) {
                 SCOPED_TRACE(kind);
                 NewArena();
                 BaseSoldier& shooter = arena->Spawn(AI, kind, Vec3(0));
                 BaseSoldier& mound = Mound({0, 0, -7});
                 // The volley is aimed at a place and needs no battle begun; the pause is entered
                 // when it is over.
                 shooter.onUseSkill({0, 0, -7});
                 RunUntilState(shooter, StateName::AttackCD);
                 Run(1);
                 EXPECT_EQ(Damage({&mound}), lost);
             }
         }},
        {"bolts fly flat through as many as they may, and the arbalest's throw the dead",
         [this] {
             // C22's bolt is spent on the second of the three in line, D22's goes through all of
             // them, and Z2_2's stops at the first.
             for (const auto& [kind, hurt, fall] : {std::tuple{"C22", 2, StateName::Dead},
                                                    {"D22", 3, StateName::FloatDead},
                                                    {"Z2_2", 1, StateName::Dead}}) {
                 SCOPED_TRACE(kind);
                 NewArena();
                 BaseSoldier& shooter = arena->Spawn(AI, kind, Vec3(0));
                 // The first has 5 health, so that a single hit of 10 kills it and shows how the
                 // dead fall.
                 std::vector<BaseSoldier*> line = {&arena->Spawn(PC, "A1", {0, 0, -3}, 5)};
                 for (const float z : {-4.5f, -6.0f})
                     line.push_back(&arena->Spawn(PC, "A1", {0, 0, z}));
                 FirstShot(shooter);
                 Run(1);
                 EXPECT_EQ(Hurt(line), hurt);
                 EXPECT_TRUE(line[0]->IsInState(fall));
             }
         }},
        {"a mounted archer rides through those in its way until a spearman stops it",
         [this] {
             for (const char* kind : {"C32", "D32"}) {
                 SCOPED_TRACE(kind);
                 NewArena();
                 BaseSoldier& rider = arena->Spawn(AI, kind, Vec3(0));
                 const std::vector<BaseSoldier*> trampled = {&arena->Spawn(PC, "A2", {0, 0, -2}),
                                                             &arena->Spawn(PC, "A2", {0, 0, -4})};
                 const BaseSoldier& spearman = arena->Spawn(PC, "A1", {0, 0, -7});
                 rider.onBattleBegin();
                 // Aimed well past the spearman at -7, who alone should end the dash.
                 rider.onUseSkill({0, 0, -20});
                 RunUntil([&] { return !rider.IsInState(StateName::Dash); });
                 EXPECT_GT(rider.Position().z, -7);
                 // The two archers lose 10 each; the spearman behind them loses nothing.
                 EXPECT_EQ(Damage(trampled), 20);
                 EXPECT_EQ(HealthOf(spearman), 100);
                 EXPECT_FALSE(rider.IsInState(StateName::Dead));
             }
         }},
        {"a mounted archer that charges onto a machine fights it where it stands, though the machine is dazed",
         [this] {
             BaseSoldier& rider = arena->Spawn(AI, "C32", Vec3(0));
             const BaseSoldier& machine = arena->Spawn(PC, "B4", {0, 0, -9}, 30);
             arena->Begin();
             rider.onUseSkill(machine.Position());
             // The daze is awaited first, so the machine's death can only come after it, from a
             // rider that kept on fighting.
             RunUntilState(machine, StateName::Daze);
             RunUntil([&] { return machine.isDead(); }, 20);
         }},
        {"a stone bursts about its target and throws the dead, and a fire pot burns in rounds",
         [this] {
             BaseSoldier& catapult = arena->Spawn(AI, "B4", Vec3(0));
             // The second stands 1 beside the target, so only the burst can reach it, and its 5
             // health makes that fatal.
             const BaseSoldier &struck = arena->Spawn(PC, "A1", {0, 0, -8}),
                               &weak = arena->Spawn(PC, "A1", {1, 0, -8}, 5);
             FirstShot(catapult);
             Run(1);
             EXPECT_EQ(HealthOf(struck), 90);
             EXPECT_TRUE(weak.IsInState(StateName::FloatDead));

             NewArena();
             BaseSoldier& trebuchet = arena->Spawn(AI, "C41", Vec3(0));
             const BaseSoldier& burnt = arena->Spawn(PC, "A1", {0, 0, -8});
             FirstShot(trebuchet);
             // The pot burns on where it fell, so the fight runs for longer than a stone's, and
             // half the health is gone by then.
             Run(3);
             EXPECT_EQ(HealthOf(burnt), 50);
         }},
        {"a ballista aims at the farthest, and its bolt goes through and shoves",
         [this] {
             BaseSoldier& ballista = arena->Spawn(AI, "C42", Vec3(0));
             // The one aside is nearer, at about 20.4 against 24, and 4 off the line of the bolt,
             // so neither the aim nor the flight should touch it.
             const BaseSoldier &aside = arena->Spawn(PC, "A1", {4, 0, -20}), &far = arena->Spawn(PC, "A1", {0, 0, -24});
             ballista.onBattleBegin();
             RunUntil([&] { return HealthOf(far) < 100; }, 30);
             Run(0.5);
             // Shoved back by more than 0.9 from where it stood.
             EXPECT_LT(far.Position().z, -24.9f);
             EXPECT_EQ(HealthOf(aside), 100);
         }},
        {"a tank fires at those beside it, and its shells burst where they were aimed",
         [this] {
             BaseSoldier& tank = arena->Spawn(AI, "D41", Vec3(0));
             const std::vector<BaseSoldier*> beside = {&arena->Spawn(PC, "A1", {0, 0, -1.6f}),
                                                       &arena->Spawn(PC, "A1", {1.2f, 0, -1.6f})};
             // Both stand close by and are hurt by the one shot, 10 each.
             FirstShot(tank);
             Run(0.5);
             EXPECT_EQ(Damage(beside), 20);
             // The shell has left the muzzle and none is still hanging there.
             EXPECT_EQ(Muzzle(tank).ChildCount(), 0);
         }},
        {"an aircraft flies on from the middle of the field, and aircraft hit each other in the air",
         [this] {
             BaseSoldier& kite = arena->Spawn(AI, "D42", Vec3(0));
             // A foe far out of reach, so that the aircraft has cause to march and nothing to
             // shoot at in the first second.
             arena->Spawn(PC, "A1", {0, 0, -40});
             kite.onBattleBegin();
             Run(1);
             EXPECT_TRUE(kite.IsInState(StateName::March));
             // One second of flight from 0 covers just its speed, towards -z.
             EXPECT_NEAR(kite.Position().z, -kite.soldierProperty->Speed, 0.1);

             NewArena();
             BaseSoldier &ours = arena->Spawn(PC, "D42", {0, 0, -7}), &theirs = arena->Spawn(AI, "D42", Vec3(0));
             arena->Begin();
             RunUntil([&] { return HealthOf(ours) < 100 && HealthOf(theirs) < 100; });
         }},
        {"a throw cut short gives back its load, and a machine dazed at the end of its battle is not in the next",
         [this] {
             BaseSoldier& trebuchet = arena->Spawn(AI, "C41", Vec3(0));
             arena->Spawn(PC, "A1", {0, 0, -6});
             trebuchet.onBattleBegin();
             // Waits for the load to be in place, so that the death falls in the middle of the
             // throw.
             RunUntil([&] { return Muzzle(trebuchet).ChildCount() == 1; });
             trebuchet.onGetDamage(1000, DamageType::Near);
             // No frame has run since the hit, so the load has to be given back in the death
             // itself.
             EXPECT_EQ(Muzzle(trebuchet).ChildCount(), 0);

             NewArena();
             auto& ballista = dynamic_cast<SiegeSoldier&>(arena->Spawn(AI, "C42", Vec3(0)));
             // Right beside the ballista, which is what dazes it.
             arena->Spawn(PC, "A1", {1.2f, 0, 0});
             ballista.onBattleBegin();
             RunUntilState(ballista, StateName::Daze);
             arena->Clear();
             // The same ballista comes back from the pool, and its daze must not have come with
             // it.
             EXPECT_EQ(&arena->Spawn(AI, "C42", Vec3(0)), &ballista);
             EXPECT_FALSE(ballista.inDaze);
         }},
    };
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        // A fresh arena for each fight, so that the wounded and the shots in the air do not pass
        // from one into the next.
        NewArena();
        fight.play();
    }
}

// Whoever stands too near to be shot at, and will not leave, is struck with the near weapon: a dazed machine, or
// another shooter that is in the same plight. The rider's blade is out sooner than the walker's; the first time it
// touches, the rider's charge by contact may add to the blow, so the second blow is the one weighed.
TEST_F(RangedKindsTest, AShooterStrikesAFoeThatIsTooNearToShoot)
{
    constexpr float gap = 0.3f;
    for (const auto& [kind, strikeFrame] : {std::pair{"C32", 8}, {"A2", 12}})
        for (const char* foe : {"B4", "A2"}) {
            SCOPED_TRACE(fmt::format("{} beside {}", kind, foe));
            NewArena();
            BaseSoldier& shooter = arena->Spawn(AI, kind, Vec3(0));
            BaseSoldier& victim = arena->Spawn(PC, foe, Vec3(0), 30);
            // Moved only once both exist, as the distance is the sum of their two bodies and the
            // gap, which keeps them close without overlapping. No frame has run while they stood
            // on one spot.
            victim.GetNode().SetPosition({0, 0, -(shooter.GetBodyDistance({}) + victim.GetBodyDistance({}) + gap)});
            const auto& stats = dynamic_cast<const BowSoldierProperty&>(*shooter.soldierProperty);
            const float blow = stats.Attack * stats.nearAtkRate;
            arena->Begin();
            // The first blow need only be at least the near weapon's, because the charge may add
            // to it; the second must match it exactly.
            for (int strike = 0; strike < 2; ++strike) {
                SCOPED_TRACE(strike);
                const float before = HealthOf(victim);
                RunUntilState(shooter, StateName::NearAttack);
                // 8 frames are 0.27 s and 12 are 0.4 s, give or take two frames of the game.
                EXPECT_NEAR(RunUntilHurt(victim), strikeFrame / 30.0, 2 * frameLength);
                EXPECT_LE(HealthOf(victim), before - blow);
                if (strike == 1)
                    EXPECT_EQ(HealthOf(victim), before - blow);
                // Leaves the blow behind before the next turn, whose wait would otherwise end at
                // once on the same attack.
                RunUntilState(shooter, StateName::AttackCD);
            }
            // A machine is held in its daze, while an archer in the same plight strikes back, and
            // the shooter shows it.
            if (dynamic_cast<const SiegeSoldier*>(&victim))
                EXPECT_TRUE(victim.IsInState(StateName::Daze));
            else
                EXPECT_LT(HealthOf(shooter), 100);
            RunUntil([&] { return victim.isDead(); }, 20);
        }
}

// Every kind of the player's against every kind of the opponent's, three a side, and the second of each pair of fights
// on the pools of the first.
TEST_F(RangedKindsTest, EveryKindFightsEveryOtherToTheEndTwice)
{
    std::vector<std::string> ours, theirs;
    MilitaryManager::Instance().Init();
    for (int epoch = 1; epoch <= 4; ++epoch)
        for (const std::string& kind : MilitaryManager::Instance().GetAllSoldierIdByEpoch(epoch))
            ours.push_back(kind);
    // The opponent's kinds are those that have a prefab on the enemy side, so a new one joins the
    // fights by itself.
    for (const EnumMember& kind : MembersOf(SoldierType()))
        if (Templates::Exists(fmt::format("Prefabs/Soldiers/Enemy/{}", kind.Name())))
            theirs.emplace_back(kind.Name());
    // Guards against a list that came out short, with which the loops below would pass while
    // testing less.
    ASSERT_EQ(ours.size(), 22);
    // The fights run at four times the speed, while the patience of 240 is still counted in
    // unscaled frames.
    Time::SetScale(4);
    for (const std::string& our : ours)
        for (const std::string& their : theirs) {
            SCOPED_TRACE(our + " against " + their);
            // In the second round the checks before the battle look for what the first left on the
            // pooled soldiers: lost health, a daze or a load on the muzzle. A failed one ends the
            // whole test.
            for (int round = 0; round < 2; ++round) {
                arena->Deploy(PC, our, 3, 3, 4);
                arena->Deploy(AI, their, 3, 3, 4);
                for (const Ref<BaseSoldier>& soldier : arena->soldiers) {
                    // A stump has no states at all.
                    ASSERT_TRUE(soldier->IsInState(StateName::Idle) || !soldier->HasState(StateName::Idle));
                    ASSERT_EQ(HealthOf(*soldier), 100);
                    const auto* machine = dynamic_cast<const SiegeSoldier*>(soldier.Get());
                    ASSERT_FALSE(machine && (machine->inDaze || Muzzle(*machine).ChildCount() > 0));
                }
                arena->Begin();
                RunUntil(Arena::IsDecided, 240);
                arena->Clear();
            }
        }
}
