/*
 * Checks the order in which nodes and components are created, started, updated, disabled and
 * destroyed, also when a hook or an event handler changes the tree midway. Probe writes its hooks
 * as "name.hook" to a shared log, which Probe::Take returns and empties, so tests call it first to
 * drop earlier entries. Probe::On attaches an action to a hook by that same text. Later tests
 * cover fixed steps, cloning and events whose listeners change.
 */
#include "Probe.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using testing::ElementsAre, testing::MatchesRegex, testing::SizeIs;

namespace {

class LifeCycleTest : public EngineTest {
protected:
    static Node& Family(Node* parent = nullptr)
    {
        // A parent p with a child c, both probed, so the log shows which of the two comes first.
        return Build("{name: p, Probe: {}, children: [{name: c, Probe: {}}]}", parent);
    }
};

TEST_F(LifeCycleTest, HooksComeInOrderAndCreateAndStartOnlyOnce)
{
    const Ref<Node> node = Family();
    EXPECT_EQ(Probe::Take(), "c.create p.create c.enable p.enable");
    Frames();
    EXPECT_EQ(Probe::Take(), "c.start p.start c.update p.update c.late p.late");
    node->SetActive(false);
    Frames();
    EXPECT_EQ(Probe::Take(), "c.disable p.disable");
    node->SetActive(true);
    node->Get<Probe>()->SetEnabled(false);
    Frames();
    // Enable and disable happen at once, within the calls. No second create or start appears, and
    // only c is updated, since p was disabled before the frames ran.
    EXPECT_EQ(Probe::Take(), "c.enable p.enable p.disable c.update c.late");
    node->DestroyNow();
    // p was disabled already, so only c gets that hook here. Destroying goes from parent to child,
    // the reverse of creating.
    EXPECT_EQ(Probe::Take(), "c.disable p.destroy c.destroy");
    EXPECT_FALSE(node);
}

TEST_F(LifeCycleTest, WhatIsHiddenIsCreatedOnlyWhenFirstShown)
{
    Node& shown = Build("{name: a, active: false, Probe: {}}");
    // Never shown, so it gets neither a create nor a destroy.
    Build("{name: b, active: false, Probe: {}}").Destroy();
    Frames();
    EXPECT_EQ(Probe::Take(), "");
    shown.SetActive(true);
    EXPECT_EQ(Probe::Take(), "a.create a.enable");
}

TEST_F(LifeCycleTest, AHandlerDestroysItsOwnPanelAndRunsOn)
{
    Node& canvas = Build("{size: [100, 200], at: [5, 5], scale: 2}");
    const Ref<Node> panel = Build("{name: p, anchor: top, children: [{name: c, at: [1, 0], Probe: {}}]}", &canvas);
    const Ref<Probe> button = panel->GetInChildren<Probe>();
    button->poked.Add(button.Get(), [&] {
        panel->Destroy();
        // A second Destroy does nothing more.
        panel->Destroy();
        EXPECT_EQ(canvas.ChildCount(), 0);
        EXPECT_EQ(panel->Parent(), nullptr);
        // The detached panel keeps its place in the world. x is 5 + 2 * 1 = 7, and the anchor at
        // the top adds half the height of 200, scaled by 2: 5 + 2 * 100 = 205.
        EXPECT_EQ(button->GetNode().Position(), Vec3(7, 205, 0));
    });
    // Added later by the same owner, so it would run after the handler above, but by then its
    // owner is destroyed.
    button->poked.Add(button.Get(), [] { ADD_FAILURE() << "its owner is destroyed"; });
    Probe::Take();
    button->poked();
    EXPECT_EQ(Probe::Take(), "c.disable");
    // Until the frame ends the object still exists, so the handler can run on, but it no longer
    // counts as alive.
    EXPECT_TRUE(button && !button.IsAlive());
    Frames();
    EXPECT_EQ(Probe::Take(), "c.destroy");
    EXPECT_FALSE(button);
    EXPECT_THROW(panel->SetActive(true), std::runtime_error);
}

TEST_F(LifeCycleTest, HooksStayPairedWhicheverHookDestroysTheTree)
{
    for (const auto destroy : {&Node::Destroy, &Node::DestroyNow}) {
        for (const char* hook : {"c.create", "p.create", "c.enable", "p.enable", "c.start", "c.update", "p.late",
                                 "c.disable", "p.disable", "holder.children", "p.destroy", "c.destroy"}) {
            SCOPED_TRACE(hook);
            Node& holder = AddProbe("holder").GetNode();
            // Hidden while the family is built, so the first hooks run only after the action is
            // attached below.
            holder.SetActive(false);
            Node& node = Family(&holder);
            const Ref<Node> handle = node;
            Probe::On(hook, [&] { (node.*destroy)(); });
            holder.SetActive(true);
            Frames();
            // Some hooks come only with destruction, so for them the tree is still there and is
            // destroyed now.
            if (handle)
                handle->Destroy();
            Frames();
            EXPECT_FALSE(handle);

            std::map<char, std::string> hooks;
            std::istringstream entries(Probe::Take());
            // Splits "c.create" into the key c and the text ".create", so the hooks of p and c are
            // checked apart.
            for (std::string entry; entries >> entry;)
                hooks[entry[0]] += entry.substr(1);
            // A probe has either no hooks at all or a create with its destroy, an enable always
            // has its disable, and updates come only after a start.
            for (const char name : {'p', 'c'})
                EXPECT_THAT(hooks[name], MatchesRegex("(.create(.enable(.start(.update|.late)*)?.disable)?.destroy)?"));
            holder.DestroyNow();
        }
    }
    EXPECT_EQ(World::Current().CountNodes(), 0);
}

TEST_F(LifeCycleTest, ObjectsComeAndGoDuringAnUpdateAndAnErrorStopsNothing)
{
    AddProbe("a");
    Probe& doomed = AddProbe("b");
    AddProbe("c");
    Frames();
    Probe::Take();
    Probe::On("a.update", [&] {
        doomed.GetNode().DestroyNow();
        AddProbe("d");
        throw std::runtime_error("broken");
    });
    Frames();
    // b is gone before its turn. d, added during the update, starts and gets its late update in
    // the same frame, but no update yet. The error ends only a's own hook.
    EXPECT_EQ(Probe::Take(), "a.update b.disable b.destroy d.create d.enable c.update d.start a.late c.late d.late");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe on a: broken"));
}

TEST_F(LifeCycleTest, FixedStepsFollowScaledTimeAndUpdatesNeverStop)
{
    Probe& probe = AddProbe("a");
    Run(1);
    // One second in steps of 0.02. At double speed the next second adds 100, for 150 in total,
    // while the step itself stays 0.02.
    EXPECT_EQ(probe.fixedSteps, 50);
    Time::SetScale(2);
    Run(1);
    EXPECT_EQ(probe.fixedSteps, 150);
    EXPECT_FLOAT_EQ(probe.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe.updateDelta, 2 * frameLength);
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(probe.fixedSteps, 150);
    // At scale 0 updates go on with a delta of 0, but there are no fixed steps.
    EXPECT_EQ(probe.updateDelta, 0);
}

TEST_F(LifeCycleTest, ACloneHasFieldsAndStateAndItsOwnReferencesButNoListeners)
{
    Probe& outside = AddProbe("outside");
    Node& row = Build("{name: row, tag: t, at: [3, 4], Probe: {number: 7, target: c, others: [c], enabled: false},"
                      " children: [{name: c, active: false, Probe: {}}]}");
    Probe& original = *row.Get<Probe>();
    original.state = original.unlisted = 5;
    original.others.push_back(outside);
    original.poked.Add(&outside, [] {});
    // Runs while the clone is being created and shows that its state has been copied by then.
    Probe::On("row(Clone).create", [] { EXPECT_EQ(Node::FindActive("row(Clone)")->Get<Probe>()->state, 5); });
    Probe::Take();

    // The copy is placed inside the original, yet has one child only: it must not contain itself.
    Node& clone = row.Clone(&row);
    const Probe& copy = *clone.Get<Probe>();
    // The probe was cloned as disabled and its child as hidden, so nothing but this create runs.
    EXPECT_EQ(Probe::Take(), "row(Clone).create");
    EXPECT_EQ(clone.ChildCount(), 1);
    EXPECT_EQ(clone.tag, "t");
    EXPECT_EQ(clone.GetPlacement(), row.GetPlacement());
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.unlisted, 0);
    // References into the copied tree now point to the clone's own nodes, while one to the outside
    // stays as it was.
    EXPECT_EQ(copy.target, clone.Find("c"));
    EXPECT_THAT(copy.others, ElementsAre(clone.Find("c")->Get<Probe>(), Ref<Probe>(outside)));
    EXPECT_FALSE(copy.poked.HasListeners());
}

TEST_F(LifeCycleTest, ListenersMayChangeWhileTheirEventIsRaised)
{
    Object owner;
    auto shortLived = std::make_unique<Object>();
    Event<int> event;
    std::string heard;
    event.Add(shortLived.get(), [&](int) { heard += "gone "; });
    event.Add(&owner, [](int) { throw std::runtime_error("broken"); });
    event.Add(&owner, [&](int) {
        // Replaces all the owner's listeners while the event is being raised. The new one waits
        // for the next event, and the one added below never runs.
        event.Set(&owner, [&](int number) { heard += "new" + std::to_string(number); });
        heard += "old ";
    });
    event.Add(&owner, [&](int) { heard += "removed "; });
    shortLived.reset();
    event(1);
    event(2);
    EXPECT_EQ(heard, "old new2");
    // The throwing listener ran for the first event only, as Set removed it too.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

} // namespace
