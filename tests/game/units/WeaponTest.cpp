/*
 * Fires weapons and drives soldiers in a simulated arena, then compares the health, places and
 * states that are left. A test spawns its targets first, then has Define write a weapon's prefab
 * into the content folder or names a shipped one, and Armed readies it for the PC side with 10
 * damage. Time passes through Run and RunUntil, so contacts happen in the simulation rather than
 * by direct calls. Soldiers start from a health of 100 unless a test spawns them with less, which
 * is why one hit reads as 90 and two as 80.
 */
#include "game/units/ArenaTest.h"
#include "game/units/ChargingSoldier.h"
#include "game/units/NearSoldier.h"
#include "game/units/RemoteSoldier.h"
#include "game/units/states/RangedStates.h"
#include "game/units/weapons/ExplosionWeapon.h"

#include <functional>
#include <optional>

namespace {

// A charging soldier with a fixed dash speed and the plain melee AI, to which the dash state is
// added. Without that state the AI would have no Dash to enter when the skill is used.
class PlainRider final : public ChargingSoldier<ShieldSoldier, NearDashHelper> {
    float DashSpeed() const override { return 6; }
    BaseAI GetAI() override
    {
        BaseAI ai = MeleeAI("RiderAI", *this);
        ai.Add<DashState>(*this);
        return ai;
    }
};
REGISTER_COMPONENT(PlainRider);

// A siege soldier that throws straight at its target's present position, with the flight time that
// FlyTimeTo gives for that same position.
class PlainMachine final : public SiegeSoldier {
    BaseAI GetAI() override { return SiegeAI("MachineAI", *this); }
    void ShootAt(const BaseSoldier& target) override { Shoot(target.Position(), FlyTimeTo(target.Position())); }
};
// The registered name is the key under which Improvise's prefab text asks for this component.
REGISTER_COMPONENT(PlainMachine);

class WeaponTest : public ArenaTest {
protected:
    // The file goes under templates/ with a .yaml ending, while the path returned has neither.
    // Defining the same name again overwrites the file, as the repeated blast case below does with
    // equal text.
    TemplatePath Define(const std::string& name, const std::string& behaviour, float radius)
    {
        // Format fills {0} and {1} here and has to leave the prefab's own braces as they are.
        content.Write("templates/Prefabs/Weapons/" + name + ".yaml",
                      Format("{layer: Weapon, SphereCollider: {trigger: true, radius: {0}}, {1}}", radius, behaviour));
        return {"Prefabs/Weapons/" + name};
    }
    // A blast or a burning area needs no more than this to start hurting, while a bolt or an arrow
    // still has to be fired by the caller. The position is set last, so a caller that gives none
    // gets the weapon at the origin.
    template <class T>
    static T& Armed(const TemplatePath& weapon, Vec3 position = Vec3(0))
    {
        T& taken = *DepartWeapon::Take<T>(weapon);
        taken.Arm(PC, 10);
        taken.GetNode().SetPosition(position);
        return taken;
    }
    // The components are pasted into a prefab that builds on the base unit, so the text must hold
    // one that is a BaseSoldier. The unit joins the PC side at the origin, facing targets that the
    // tests spawn for the AI.
    BaseSoldier& Improvise(const std::string& components)
    {
        BaseSoldier& unit = *Arena::Build("{use: Prefabs/Soldiers/Base/Unit, " + components + "}").Get<BaseSoldier>();
        return arena->Enlist(unit, PC, Vec3(0));
    }
    // Stumps of the other side in a line along z.
    std::vector<BaseSoldier*> Stumps(const std::vector<float>& along)
    {
        std::vector<BaseSoldier*> line;
        for (const float z : along)
            line.push_back(&arena->Spawn(AI, "Z0", {0, 0, z}));
        return line;
    }
    static std::vector<float> Healths(const std::vector<BaseSoldier*>& soldiers)
    {
        std::vector<float> healths;
        for (const BaseSoldier* soldier : soldiers)
            healths.push_back(HealthOf(*soldier));
        return healths;
    }
};

// What a weapon does to a line of stumps, and the health that it leaves each of them.
struct Strike {
    std::string name;
    std::vector<float> stumps;
    // Called after the stumps stand in the arena, so it may rely on them but must not be called
    // while the table is built.
    std::function<void()> fire;
    // Runs each time in turn, and after each moves the first stump to the z given, if any.
    std::vector<std::pair<double, std::optional<float>>> then;
    // One health per stump, in the order of the z values above. Healths keeps that order, so the
    // two vectors compare directly.
    std::vector<float> left;
};

} // namespace

TEST_F(WeaponTest, AShellHurtsOnlyByItsBlastAndThrowsTheDead)
{
    Define("TestBlast", "ExplosionWeapon: {weaponDamageType: Explosion, colliderTime: 0.2}", 2);
    const TemplatePath shell =
        Define("TestShell", "StraightExWeapon: {explosionWeapon: Prefabs/Weapons/TestBlast}", 0.3f);
    BaseSoldier& passed = arena->Spawn(AI, "A1", {0, 0, 3});
    // Both stand one unit beside the aim at z 8, well inside the blast's radius of 2. The weak one
    // has 5 health, so the 10 damage kills it and it must be thrown.
    const BaseSoldier &strong = arena->Spawn(AI, "A1", {1, 0, 8}), &weak = arena->Spawn(AI, "A1", {-1, 0, 8}, 5);
    // Also within the blast, one unit behind the aim, but on the side that fires.
    const BaseSoldier& comrade = arena->Spawn(PC, "A1", {0, 0, 9});
    const Ref<StraightExWeapon> copy = shell.Instantiate<StraightExWeapon>(nullptr);
    copy->Arm(PC, 10);
    copy->Fire(Vec3(0), Vec3(0, 0, 8), 0.5f);
    Run(1);
    // The shell has flown through this soldier at z 3 without harm. Putting it where the blast
    // was, after a second, shows that the blast's collider of 0.2 seconds no longer hurts.
    passed.GetNode().SetPosition({0, 0, 8});
    Run(0.5);
    EXPECT_FALSE(copy);
    EXPECT_EQ(HealthOf(strong), 90);
    EXPECT_TRUE(weak.IsInState(StateName::FloatDead));
    // A sum of 200 means that neither lost anything: one was merely passed by the shell, the other
    // is on the shooter's side.
    EXPECT_EQ(HealthOf(passed) + HealthOf(comrade), 200);
}

TEST_F(WeaponTest, ABoltPiercesAndShovesUntilItsHitsAreSpent)
{
    const auto bolt = Define("TestBolt", "ThroughWeapon: {damageCount: 2, FloatDead: true, isHitPush: true}", 0.2f);
    for (const float z : {2, 5, 8})
        arena->Spawn(AI, "A1", {0, 0, z});
    // At a speed of 20 the bolt would reach the third soldier at z 8 in about 0.4 seconds, so in
    // 1.5 seconds nothing but its spent count of two can spare that soldier.
    Armed<ThroughWeapon>(bolt, {0, 0.5f, 0}).Fire(Vec3(0, 0, 1), 20.0f, 5);
    Run(1.5);
    EXPECT_EQ(HealthOf(*arena->soldiers[0]) + HealthOf(*arena->soldiers[1]), 180);
    // The shove carried the first soldier from z 2 to 3.
    EXPECT_NEAR(arena->soldiers[0]->Position().z, 3, 0.01);
    EXPECT_EQ(HealthOf(*arena->soldiers[2]), 100);
}

// A unit that a weapon shoves along, or that goes out of it and back in, touches it anew; a bolt, an arrow or a blast
// hurts it once all the same, and spends its hits on the others.
TEST_F(WeaponTest, AFlightOrABlastHurtsEachUnitOnce)
{
    const auto shovingBolt = [](const std::string& weapon, float speed) {
        // The shove is switched on before the bolt flies, so that it holds from the first contact.
        ThroughWeapon& bolt = Armed<ThroughWeapon>({"Prefabs/Weapons/" + weapon});
        bolt.isHitPush = true;
        bolt.Fire(Vec3(0, 0, 1), speed, 2);
    };
    // A second hit would show as 80 in the healths. In the third case the bolt, at speed 10, is
    // near z 4 after 0.4 seconds, past the stump at 2; moved to 6, that stump is met again and
    // must stay at 90. In the last case the stump leaves the blast at 0.1 seconds and is back at
    // 0.2, while the collider lasts until 0.6.
    const std::vector<Strike> strikes = {
        {"the ballista's bolt, which shoves each that it hits",
         {5, 7, 9, 11, 13},
         [&] { shovingBolt("GreatBolt", 12.0f); },
         {{2.5, {}}},
         {90, 90, 90, 90, 100}},
        {"a bolt of three that shoves less far and for longer",
         {5, 7, 9, 11},
         [&] { shovingBolt("SteelBolt", 11.0f); },
         {{2.5, {}}},
         {90, 90, 90, 100}},
        {"a bolt that meets again one that it has passed",
         {2, 8},
         [] { Armed<ThroughWeapon>({"Prefabs/Weapons/Bolt"}).Fire(Vec3(0, 0, 1), 10.0f, 2); },
         {{0.4, 6.0f}, {1, {}}},
         {90, 90}},
        {"an arrow that strikes all whom it meets",
         {3, 9},
         [] {
             auto& arrow = Armed<ParabolaWeapon>({"Prefabs/Weapons/FireArrow"});
             // The arrow has to go on after its first stump to reach the second at z 9.
             arrow.LiftDamageLimit();
             arrow.Fire(Vec3(0), Vec3(0, 0, 10), 0.6f);
         },
         {{0.3, 7.0f}, {0.6, {}}},
         {90, 90}},
        {"a blast that one leaves and comes back to",
         {0.5f},
         [this] { Armed<ExplosionWeapon>(Define("TestBlast", "ExplosionWeapon: {colliderTime: 0.6}", 1.5f)); },
         {{0.1, 5.0f}, {0.1, 0.5f}, {1, {}}},
         {90}},
    };
    // Contacts are found frame by frame, so the same strikes run with long and short frames and
    // must leave the same healths.
    for (const int rate : {30, 60}) {
        frameLength = 1.0 / rate;
        for (const Strike& strike : strikes) {
            SCOPED_TRACE(Format("{0} at {1} frames a second", strike.name, rate));
            // A new arena for each strike keeps stumps and weapons of the last one from being hit
            // or counted.
            NewArena();
            const std::vector<BaseSoldier*> line = Stumps(strike.stumps);
            strike.fire();
            for (const auto& [seconds, moveTo] : strike.then) {
                Run(seconds);
                if (moveTo)
                    line[0]->GetNode().SetPosition({0, 0, *moveTo});
            }
            EXPECT_EQ(Healths(line), strike.left);
        }
    }
}

TEST_F(WeaponTest, AnAreaHurtsInRoundsThoseWhoStay)
{
    BaseSoldier &stays = arena->Spawn(AI, "A1", {1, 0, 0}), &leaves = arena->Spawn(AI, "A1", {-1, 0, 0});
    // Rounds come every 0.5 seconds while the collider lasts: at about 0, 0.5 and 1.0, the next
    // being past 1.2. Whoever stays takes three rounds, 100 - 30 = 70; whoever leaves at 0.7 has
    // taken two and keeps 80.
    Armed<DotWeapon>(Define("TestFire", "DotWeapon: {damageHeap: 0.5, colliderTime: 1.2, lifeTime: 1.2}", 2));
    Run(0.7);
    leaves.GetNode().SetPosition({-9, 0, 0});
    Run(2);
    EXPECT_EQ(HealthOf(stays), 70);
    EXPECT_EQ(HealthOf(leaves), 80);
}

TEST_F(WeaponTest, ObstaclesCatchAnArrowOnceAndSlowWalkers)
{
    // Two obstacles on the same spot, so that the arrow touches both at once and a walker is in
    // both at once.
    for (int i = 0; i < 2; ++i)
        Arena::Build(
            "{at: [0, 0, 3], BoxCollider: {trigger: true, size: [4, 9, 1]}, Obs_AntiWeapon: , Obs_AntiSpeed: }");
    BaseSoldier& sheltered = arena->Spawn(AI, "A1", {0, 0, 6});
    Armed<ParabolaWeapon>({"Prefabs/Weapons/Arrow"}).Fire(Vec3(0), sheltered.Position(), 0.6f);
    Run(1);
    EXPECT_EQ(HealthOf(sheltered), 100);
    // An arrow given back twice, once for each obstacle, could be handed out twice. Two requests
    // in a row must therefore yield different arrows.
    EXPECT_NE(AssetsManager::Instance().ApplyWeapon("Arrow"), AssetsManager::Instance().ApplyWeapon("Arrow"));

    sheltered.onBattleBegin();
    // The rate must be 0.3 even inside two overlapping obstacles, and must return to exactly 1
    // once the walker has left both.
    RunUntil([&] { return sheltered.soldierProperty->MoveSpeedRate == 0.3f; });
    RunUntil([&] { return sheltered.soldierProperty->MoveSpeedRate == 1; });
}

TEST_F(WeaponTest, ADashHitsAllInItsWayUntilASpearmanStopsIt)
{
    BaseSoldier& rider = Improvise("PlainRider: {soldierType: A1, isOpenShield: true}, SoldierProperty: {Speed: 3}");
    const BaseSoldier &first = arena->Spawn(AI, "A2", {0, 0, 2}), &second = arena->Spawn(AI, "A2", {0, 0, 4});
    const BaseSoldier& spearman = arena->Spawn(AI, "A1", {0, 0, 6});
    rider.onBattleBegin();
    // The aim at z 20 lies far behind the spearman, so a dash that ends before z 6 was stopped by
    // him and did not simply arrive.
    rider.onUseSkill({0, 0, 20});
    RunUntil([&] { return !rider.IsInState(StateName::Dash); });
    EXPECT_LT(rider.Position().z, 6);
    EXPECT_EQ(HealthOf(first) + HealthOf(second), 180);
    EXPECT_EQ(HealthOf(spearman), 100);

    rider.onGetDamage(10, DamageType::Remote);
    rider.onGetDamage(10, DamageType::Near);
    // Two hits of 10 take 15 in all with the shield open, so one of them counts by half.
    EXPECT_EQ(HealthOf(rider), 85);

    // The touch that ended the dash began a pause, which must not last into its next battle.
    rider.Reset();
    EXPECT_FALSE(rider.modelCollider->IsTrigger());
    rider.onBattleBegin();
    // The touch is delivered by hand through the listener interface, right after the battle
    // begins. It must count at once and take the first soldier from 90 to 80.
    dynamic_cast<ContactListener&>(rider).OnTriggerBegan(*first.modelCollider);
    EXPECT_EQ(HealthOf(first), 80);
}

TEST_F(WeaponTest, AMachineIsDazedAfterItsShotAndGivesBackWhatItDidNotThrow)
{
    BaseSoldier& machine = Improvise(
        "PlainMachine: {weapon: Prefabs/Weapons/Arrow}, children: [{name: FirePostion}], RemoteSoldierProperty: "
        "{Speed: 1, AttackDistance: 9, AlertDistance: 9, minAttackDistance: 1, shootSpeed: 10}");
    const BaseSoldier& target = arena->Spawn(AI, "A1", {0, 0, 6});
    // The name must match the child in the prefab text letter by letter. The loaded arrow hangs
    // under this node, so its child count tells whether the machine is loaded.
    const Node& sling = *machine.GetNode().Find("FirePostion");
    machine.onBattleBegin();
    RunUntil([&] { return sling.ChildCount() == 1; });
    // The intruder comes once the arrow is loaded, and the target still has to be hit before the
    // daze is checked.
    BaseSoldier& intruder = arena->Spawn(AI, "A1", {1, 0, 0});
    RunUntilState(machine, StateName::Daze);
    EXPECT_EQ(HealthOf(target), 90);

    intruder.onGetDamage(100, DamageType::Near);
    RunUntil([&] { return sling.ChildCount() == 1; });
    arena->Spawn(AI, "A1", {1, 0, 0});
    Frames();
    // Reset comes while an arrow may still hang in the sling. The arrow must be gone from it, and
    // the daze must not last into the next battle.
    machine.Reset();
    EXPECT_EQ(sling.ChildCount(), 0);
    EXPECT_FALSE(dynamic_cast<SiegeSoldier&>(machine).inDaze);
}
