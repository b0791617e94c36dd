/*
 * Checks how YAML templates become nodes and how scenes replace each other. The fixture points the
 * resources at a temporary folder with a theme, a template called Box and one that uses itself;
 * the tests then build from these and read the nodes and the probes' journal. They cover
 * parameters, slots, overrides, the binding of references and the place that an error message
 * names. A failed build has to leave neither nodes nor journal entries behind.
 */
#include "Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

using testing::ElementsAre, testing::SizeIs, testing::StartsWith, testing::ThrowsMessage;

namespace {

class Binder : public Component {
public:
    void Fields(FieldList& fields) override { FIELDS(Title); }

    // The YAML in these tests never gives it a value, so it is bound by its own name, to the probe
    // on a node called Title.
    Ref<Probe> Title;
};

REGISTER_COMPONENT(Binder);

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest()
    {
        Resources::SetFolder(folder.Path());
        // Names from the theme can be used with $ in other files: Box takes its default extent
        // from wide, and a test below uses word where a number is needed.
        folder.Write("Kit/Theme.yaml", "wide: [300, 40]\nword: many");
        folder.Write("Loop.yaml", "use: Loop");
        folder.Write("Box.yaml", R"(
params: {count: 1, label: plain, badge: false, extent: $wide}
size: $extent
slot: Body
Probe: {number: $count}
children:
  - {name: Head, tag: "a $(label) box", Probe: {number: 2, enabled: false}}
  - {name: Badge, if: $badge}
  - {name: Body, Probe: {}}
)");
    }

    TempFolder folder;
};

TEST_F(TemplatesTest, AnInstanceHasTheDefaultsAndItsPrototypeNeverWakes)
{
    const Ref<Node> box = Templates::Instantiate("Box", nullptr);
    // Creation runs through the whole instance, children first, before anything is enabled. Head's
    // probe is created but not enabled, since the template switches it off, and a prototype that
    // woke would add entries of its own.
    EXPECT_EQ(Probe::Take(), "Head.create Body.create Box.create Body.enable Box.enable");
    EXPECT_EQ(box->Size(), Vec2(300, 40));
    EXPECT_EQ(box->Find("Head")->tag, "a plain box");
    EXPECT_FALSE(box->Find("Badge"));
    // An unknown name gives a null reference here, whereas "use: Missing" in YAML throws.
    EXPECT_FALSE(Templates::Instantiate("Missing", nullptr));
}

TEST_F(TemplatesTest, AUserGivesArgumentsChangesDescendantsAndFillsTheSlot)
{
    Node& box = Build(R"(
use: Box
with: {count: 5, label: red, badge: [1, 2]}
set:
  Head: {Probe: {number: 9}}
  Body: {Probe: none}
children:
  - {name: Inner, use: Box, children: [{name: Leaf}]}
)");
    EXPECT_EQ(box.Get<Probe>()->number, 5);
    EXPECT_EQ(box.Find("Head")->tag, "a red box");
    // What "set" gives is merged over the template: number changes from 2 to 9, while enabled
    // stays false.
    EXPECT_EQ(box.Find("Head")->Get<Probe>()->number, 9);
    EXPECT_FALSE(box.Find("Head")->Get<Probe>()->IsEnabled());
    // A list also counts as true for "if", although the default of badge is a plain false.
    EXPECT_TRUE(box.Find("Badge"));
    EXPECT_FALSE(box.Find("Body")->Get<Probe>());
    // The user's children go into the slot, so Inner lands under Body, and Leaf under the Body of
    // the inner Box.
    EXPECT_TRUE(box.Find("Body/Inner/Body/Leaf"));
    // Arguments do not leak into a nested use of the same template: Inner has the default 1, not
    // 5.
    EXPECT_EQ(box.Find("Body/Inner")->Get<Probe>()->number, 1);
}

TEST_F(TemplatesTest, ReferencesBindToTheNearestNodeThatFits)
{
    Node& root = Build(R"(
Binder: {}
Probe: {target: Row/Row, others: [., Row/Title]}
children:
  - {name: Row, children: [{name: Title, Probe: {target: Side}}, {name: Row}]}
  - {name: Title, Probe: {}}
  - {name: Side}
)");
    const Ref<Probe> probe = root.Get<Probe>(), deep = root.Find("Row/Title")->Get<Probe>();
    // Row/Title has a probe as well, but the direct child is nearer.
    EXPECT_EQ(root.Get<Binder>()->Title, root.Find("Title")->Get<Probe>());
    EXPECT_EQ(probe->target, root.Find("Row/Row"));
    EXPECT_THAT(probe->others, ElementsAre(probe, deep));
    // Side is not below Title, so the search has to climb to the ancestors.
    EXPECT_EQ(deep->target, root.Find("Side"));
}

TEST_F(TemplatesTest, EachMistakeNamesItsFileLineAndField)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"sise: 3", "test.yaml:2: sise: "},
        {"size: big", "test.yaml:2: size: "},
        {"anchor: middle", "test.yaml:2: anchor: "},
        {"Prob: {}", "test.yaml:2: Prob: "},
        {"Probe: 3", "test.yaml:2: Probe: "},
        {"Probe:\n  nmber: 3", "test.yaml:3: nmber: "},
        {"Probe:\n  number: $word", "test.yaml:3: number: "},
        {"Probe:\n  target: Nobody", "test.yaml:3: target: "},
        {"Binder: {}", "test.yaml:2: Title: "},
        {"Binder: {}\nchildren: [{name: Title}]", "test.yaml:2: Title: "},
        {"tag: $nothing", "test.yaml:2: tag: "},
        {"tag: a $(word", "test.yaml:2: tag: "},
        {"children: 3", "test.yaml:2: children: "},
        {"children:\n  - Title", "test.yaml:3: children: "},
        {"use: Missing", "test.yaml:2: use: "},
        {"use: Loop", "Loop.yaml:1: use: "},
        {"use: Box\nwith: {cont: 1}", "test.yaml:3: cont: "},
        {"use: Box\nwith: {count: x}", "test.yaml:3: number: "},
        {"use: Box\nset:\n  Foot: {}", "test.yaml:4: Foot: "},
        {"name: again", "test.yaml:2: name: "},
    };
    for (const auto& [yaml, start] : mistakes) {
        const std::string text = std::string("name: n\n") + yaml;
        EXPECT_THAT([&] { Build(text); }, ThrowsMessage<DataError>(StartsWith(start))) << yaml;
    }
    Frames();
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_EQ(World::Current().CountNodes(), 0);
}

TEST_F(TemplatesTest, ASceneReplacesAllButThePersistentRoots)
{
    folder.Write("Scenes/Next.yaml", "children: [{name: a, Probe: {target: b}}, {name: b, Probe: {}}]");
    const Ref<Node> kept = Build("children: [{name: child}]"), old = AddProbe("old").GetNode();
    // Marking a child is enough to keep its whole root.
    kept->Child(0).MakePersistent();
    // The scene is complete before its first hook runs, so a can already find b.
    Probe::On("a.create", [] { EXPECT_TRUE(Node::FindActive("b")); });

    const auto load = Scenes::Load("Next");
    Frames();
    // After one frame the load is under way and the old scene still lives; the swap takes place in
    // the second.
    EXPECT_TRUE(old && load->progress > 0 && !load->isDone);
    Probe::Take();
    Frames();
    EXPECT_TRUE(load->isDone && !load->failed);
    EXPECT_THAT(Probe::Take(), StartsWith("old.disable old.destroy a.create b.create a.enable b.enable a.start"));
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(Node::FindActive("a")->Get<Probe>()->target, Node::FindActive("b"));
    // The four are kept, its child, a and b; the scene file adds no node of its own.
    EXPECT_EQ(World::Current().CountNodes(), 4);

    const auto missing = Scenes::Load("Missing");
    Frames(2);
    EXPECT_TRUE(missing->isDone && missing->failed);
    // A load that fails leaves the current scene in place.
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

} // namespace
