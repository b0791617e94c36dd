/*
 * Checks that soldiers, weapons, effects and named objects are handed out again after their
 * return, and what becomes of those returned twice, destroyed or still in use when the scene
 * changes. The fixture writes small templates to a temporary folder and registers it as an
 * override, so the pools find these prefabs by their usual paths.
 */
#include "engine/scene/Scenes.h"
#include "game/core/AssetsManager.h"
#include "game/core/EasyObjectPool.h"
#include "game/units/BaseSoldier.h"
#include "game/units/BaseWeapon.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fstream>

using testing::HasSubstr;
using testing::SizeIs;

// Replaces the unit's own Reset with a counter, so a test can tell how often the pool has reset an
// object.
template <class Base>
struct CountsResets : Base {
    void Reset() override { ++resets; }

    int resets = 0;
};
struct PooledSoldier : CountsResets<BaseSoldier> {};
struct PooledWeapon : CountsResets<BaseWeapon> {};
REGISTER_COMPONENT(PooledSoldier);
REGISTER_COMPONENT(PooledWeapon);

namespace {

class PoolsTest : public EngineTest {
protected:
    PoolsTest()
    {
        for (const auto& [path, text] :
             {std::pair{"Prefabs/Soldiers/Enemy/B2",
                        "{PooledSoldier: {soliderModel: .}, SoldierProperty: {}, BoxCollider: {}}"},
              {"Prefabs/Weapons/Pebble", "PooledWeapon: {}"},
              {"Effect/Puff", "name: Puff"}}) {
            const auto file = content.Path() / "templates" / (std::string(path) + ".yaml");
            // An output stream creates a file but not its folders, so these have to exist first.
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the folder is added as an override.
            std::ofstream(file) << text;
        }
        Resources::AddOverrides(content.Path());
    }

    TempFolder content;
    AssetsManager& assets = AssetsManager::Instance();
};

TEST_F(PoolsTest, SoldiersLoadOnDemandAndOnlyIdleOnesOutliveTheScene)
{
    EXPECT_FALSE(assets.ApplyNewSoldier(SoldierAssetType::Enemy, "Nobody"));
    const Ref<BaseSoldier> returned = assets.ApplyNewSoldier(SoldierAssetType::Enemy, "B2");
    const Ref<BaseSoldier> kept = assets.ApplyNewSoldier(SoldierAssetType::Enemy, "B2");
    assets.RecyleSoldier(*returned);
    Scenes::LoadNow("Main");
    // This soldier was never returned, so it went with the old scene and the reference is now
    // empty.
    EXPECT_FALSE(kept);

    ASSERT_EQ(assets.ApplyNewSoldier(SoldierAssetType::Enemy, "B2"), returned);
    EXPECT_TRUE(returned->IsRunning());
    EXPECT_EQ(returned->GetNode().Parent(), nullptr);
    // Being handed out, returned and handed out again comes to three resets in total.
    EXPECT_EQ(returned->GetNode().Get<PooledSoldier>()->resets, 3);
}

TEST_F(PoolsTest, AWeaponReturnedTwiceIsHandedOutOnce)
{
    const Ref<PooledWeapon> weapon = assets.ApplyWeapon<PooledWeapon>("Pebble");
    EXPECT_TRUE(assets.RecyleWeapon(weapon->GetNode()));
    // Had the second return been accepted, the pool would hold the weapon twice and the next two
    // requests would both get it.
    EXPECT_FALSE(assets.RecyleWeapon(weapon->GetNode()));
    EXPECT_EQ(assets.ApplyWeapon<PooledWeapon>("Pebble"), weapon);
    const Ref<PooledWeapon> other = assets.ApplyWeapon<PooledWeapon>("Pebble");
    EXPECT_NE(other, weapon);

    assets.RecyleAllWeapon();
    EXPECT_FALSE(weapon->IsActive() || other->IsActive());
    EXPECT_FALSE(assets.ApplyWeapon("Nothing"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("没有武器对象池 Nothing"));
}

TEST_F(PoolsTest, AnEffectComesBackAfterItsWholeLifeEachTime)
{
    Ref<Node> first;
    for (int round = 0; round < 2; ++round) {
        const Ref<Node> effect = assets.ApplyEffect("Puff", 0.5f);
        // The exchange yields the effect of the previous round: nothing in round 0, so the
        // comparison is false, and the same node in round 1, so it is true.
        EXPECT_EQ(std::exchange(first, effect) == effect, round == 1);
        // The life is 0.5 seconds: the effect is still active after 0.45 and gone after 0.55, in
        // the second round as in the first.
        Run(0.45);
        EXPECT_TRUE(effect->IsActive());
        Run(0.1);
        EXPECT_FALSE(effect->IsActive());
    }
}

TEST_F(PoolsTest, NamedPoolsGrowUnlessFixedAndSkipWhatWasDestroyed)
{
    EasyObjectPool& pools = *Build(R"(
EasyObjectPool:
  poolInfo:
    - {poolName: two, prefab: Effect/Puff, poolSize: 2, fixedSize: true}
    - {poolName: any, prefab: Effect/Puff}
)")
                                 .Get<EasyObjectPool>();
    Node& panel = Node::Create("panel");
    const Ref<Node> first = pools.GetObjectFromPool("two", &panel);
    EXPECT_TRUE(pools.GetObjectFromPool("two", &panel));
    pools.ReturnObjectToPool(*first);
    // The repeated return gives a warning and leaves one entry, which is why the pool has nothing
    // left after the next request.
    pools.ReturnObjectToPool(*first);
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(HasSubstr("is already in pool")));
    EXPECT_EQ(pools.GetObjectFromPool("two", &panel), first);
    // The object was the first child of the panel and is now behind the other one, so being handed
    // out again puts it last.
    EXPECT_EQ(first->SiblingIndex(), 1);
    EXPECT_FALSE(pools.GetObjectFromPool("two", &panel));
    EXPECT_THAT(log.TakeWarnings(), SizeIs(2));

    pools.ReturnObjectToPool(*pools.GetObjectFromPool("any", &panel));
    // Takes the returned object down with the panel. The pool must pass over it and supply a live
    // one.
    panel.Destroy();
    EXPECT_TRUE(pools.GetObjectFromPool("any", nullptr).IsAlive());
    EXPECT_FALSE(pools.GetObjectFromPool("none", nullptr));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Invalid pool name specified: none"));
}

} // namespace
