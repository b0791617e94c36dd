/*
 * The tests check which contacts physics reports, how bodies push each other apart, and what rays
 * hit. Listening builds a node from YAML and adds an Ear, which appends each contact event to one
 * shared string; Steps runs fixed steps and hands that string over, so an expected text holds just
 * what is new. Tests of fast or turning shapes count beginnings by name instead, since the order
 * and the continuing events do not matter there.
 */
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

// Writes "a+b" when a hears that b began, "a=b" and "a-b"; solid contacts end in "!".
class Ear : public Component, public ContactListener {
public:
    void OnTriggerBegan(Collider& other) override
    {
        // Noted before hiding, so the event that causes the hiding is itself on record.
        Note("+", other);
        if (hidesOnContact)
            SetActive(false);
    }
    void OnTriggerContinues(Collider& other) override { Note("=", other); }
    void OnTriggerEnded(Collider& other) override { Note("-", other); }
    void OnCollisionBegan(Collider& other) override { Note("+", other, "!"); }
    void OnCollisionContinues(Collider& other) override { Note("=", other, "!"); }
    void OnCollisionEnded(Collider& other) override { Note("-", other, "!"); }

    // Must be set before the first contact, since Note writes through it unchecked. Listening does
    // this as it adds the Ear.
    std::string* heard = nullptr;
    bool hidesOnContact = false;

private:
    void Note(const char* what, Collider& other, const char* mark = "")
    {
        *heard += (heard->empty() ? "" : " ") + GetNode().name + what + other.GetNode().name + mark;
    }
};

class ContactTest : public EngineTest {
protected:
    ContactTest()
    {
        // The lists name the layers that a layer touches: arrows meet Default but not each other.
        // Rays do not follow them, for they can still hit Ground.
        folder.Write("Config/Layers.yaml", "{Ground: [], Arrow: [Default]}");
        Resources::SetFolder(folder.Path());
    }

    Node& Listening(std::string_view yaml)
    {
        Node& node = Build(yaml);
        node.Add<Ear>().heard = &heard;
        return node;
    }
    std::string Steps(int count = 1)
    {
        // Each frame is as long as one fixed step, so that frames and steps go together.
        for (int i = 0; i < count; ++i)
            engine.Frame(Time::fixedStep);
        // Empties the record as well, so the next call starts afresh.
        return std::exchange(heard, {});
    }

    TempFolder folder;
    std::string heard;
};

TEST_F(ContactTest, BothSidesHearEachPhaseAndSwitchingOffForgets)
{
    Node& a = Listening("{name: a, SphereCollider: {trigger: true}}");
    Node& b = Listening("{name: b, at: [0.9, 0, 0], BoxCollider: {trigger: true}}");
    Collider& collider = *a.Get<Collider>();
    EXPECT_EQ(Steps(2), "a+b b+a a=b b=a");
    // Off and on again between two steps counts as a new contact: it begins anew and does not
    // continue, and no end is reported for the old one.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    EXPECT_EQ(Steps(), "b+a a+b");
    collider.SetEnabled(false);
    EXPECT_EQ(Steps(), "");
    // Switched on and off again between two steps, the collider is still expected to be met, once,
    // and to stay silent in the steps after.
    collider.SetEnabled(true);
    collider.SetEnabled(false);
    EXPECT_EQ(Steps(3), "b+a a+b");
    collider.SetEnabled(true);
    Steps();
    // The box now starts at 0.9 - 0.25 = 0.65, beyond the sphere's reach of 0.5. Moving the
    // sphere's centre to 0.5 makes it reach 1 and touch again.
    b.Get<BoxCollider>()->SetSize(Vec3(0.5f));
    EXPECT_EQ(Steps(2), "b-a a-b");
    collider.SetCenter({0.5f, 0, 0});
    EXPECT_EQ(Steps(), "b+a a+b");
    b.DestroyNow();
    EXPECT_EQ(Steps(), "");
}

TEST_F(ContactTest, AFastArrowHitsOnceAndPassesOverHeadsAndOtherArrows)
{
    Listening("{name: a, CapsuleCollider: {}}");
    Listening("{name: b, CapsuleCollider: {}}");
    // Format fills the numbered places and leaves the braces of the YAML alone.
    const char* arrow = "{name: {0}, layer: Arrow, at: [0, {1}, -2], Body: {velocity: [0, 0, 200]},"
                        "SphereCollider: {radius: 0.2, trigger: true}}";
    // The capsules end at height 1. An arrow of radius 0.2 at 1.25 reaches down to 1.05 and passes
    // over; one at 1.1 reaches 0.9 and hits.
    Listening(Format(arrow, "high", 1.25));
    // Both capsules stand in the same place. Hiding at the first contact must keep the arrow from
    // also hitting b.
    Listening(Format(arrow, "low", 1.1)).Get<Ear>()->hidesOnContact = true;
    EXPECT_EQ(Steps(3), "a+low low+a");
}

// How often each of these names heard that something began to touch it.
std::vector<int> Entries(const std::string& heard, std::initializer_list<std::string_view> names)
{
    std::vector<int> counts;
    for (const std::string_view name : names) {
        const std::string began = fmt::format("{}+", name);
        int count = 0;
        // A match counts only at the start or after a space, so that a longer name with the same
        // ending is left out: "slow+a" is no entry for "low".
        for (size_t at = heard.find(began); at != std::string::npos; at = heard.find(began, at + 1))
            count += at == 0 || heard[at - 1] == ' ';
        counts.push_back(count);
    }
    return counts;
}

// A beam held at one end sweeps one way across soldiers who stand near its holder and far along it, at the pace of the
// frames, slowly or fast. It enters each of them once.
TEST_F(ContactTest, ASweepingBeamEntersEachStandingSoldierOnce)
{
    // The beam reaches from 0.6 to 6.6 in front of the holder, which is the point about which it
    // turns.
    Node& holder = Build("{children: [{name: beam, BoxCollider: {trigger: true, size: [0.6, 1.4, 6],"
                         "center: [0, 0.7, 3.6]}}]}");
    const char* soldier = "{name: {0}, at: [{1}, 0, {2}], CapsuleCollider: {radius: 0.45, height: 1.6,"
                          "center: [0, 0.8, 0]}}";
    for (const auto& [name, distance, bearing] :
         {std::tuple{"at1", 1.0f, 0.0f}, {"at2", 2.0f, 0.0f}, {"at4", 4.0f, 8.0f}, {"at5", 5.0f, -8.0f}}) {
        // Turns a distance and a bearing into a place: 4 at 8 degrees becomes x 0.56 and z 3.96.
        const float across = glm::radians(bearing);
        Listening(Format(soldier, name, distance * std::sin(across), distance * std::cos(across)));
    }
    const struct {
        float seconds, from, to;
    } sweeps[] = {{1, -23, 25}, {1, 25, -23}, {0.25f, -23, 25}, {0.1f, -40, 40}};
    for (const auto& [seconds, from, to] : sweeps) {
        SCOPED_TRACE(fmt::format("{} to {} in {} s", from, to, seconds));
        // Turned to the start while the beam is still off, so that this turn is not taken as part
        // of the sweep.
        holder.SetRotation(FromEuler({0, from, 0}));
        holder.Child(0).SetActive(true);
        // Runs 0.1 s longer than the sweep, with the angle held at its end, to catch a soldier
        // entered again after the beam has stopped.
        for (float time = 0; time < seconds + 0.1f; time += float(frameLength)) {
            holder.SetRotation(FromEuler({0, glm::mix(from, to, std::min(time / seconds, 1.0f)), 0}));
            engine.Frame(frameLength);
        }
        const std::string all = std::exchange(heard, {});
        EXPECT_EQ(Entries(all, {"at1", "at2", "at4", "at5"}), std::vector(4, 1)) << all;
        holder.Child(0).SetActive(false);
        // Discards whatever the switching off may have caused before the next sweep.
        Steps();
    }
}

// A spear and a ball held out behind turn with their holder, in one step or in several: they meet what lies in the
// arcs that they sweep, once, even at the spear's tip, and not what lies beside those arcs.
TEST_F(ContactTest, TurningWeaponsMeetOnceWhatTheySweepAndNothingBeside)
{
    Node& holder =
        Build("{children: [{name: spear, BoxCollider: {trigger: true, size: [0.2, 0.2, 4], center: [0, 0, 2]}},"
              "{name: ball, SphereCollider: {trigger: true, radius: 0.3, center: [0, 0, -3]}}]}");
    const char* foe = "{name: {0}, at: [{1}, 0, {2}], SphereCollider: {radius: 0.2}}";
    Listening(Format(foe, "tip", 0, 3.7f));
    Listening(Format(foe, "near", 0.2f, 1));
    // Lies about 72 degrees to the left, while the spear starts at 45. It is some 1.0 from the
    // spear's line, where 0.3 would touch.
    Listening(Format(foe, "beside", -2.1f, 0.7f));
    // Tells an arc from a straight path. In a single step the ball goes between two points 2.12
    // behind the holder, and a straight line would pass 0.88 from this foe, whose radius and the
    // ball's add up to 0.5.
    Listening(Format(foe, "behind", 0, -3));
    for (const int steps : {1, 2, 5, 30}) {
        SCOPED_TRACE(fmt::format("in {} steps", steps));
        holder.SetRotation(FromEuler({0, -45, 0}));
        holder.SetActive(true);
        // A step at the starting angle, so that the first turn is a movement between two steps.
        std::string all = Steps();
        for (int i = 1; i <= steps; ++i) {
            holder.SetRotation(FromEuler({0, -45 + 90.0f * float(i) / float(steps), 0}));
            all += " " + Steps();
        }
        // One more step at rest would show a contact that begins a second time.
        all += " " + Steps();
        EXPECT_EQ(Entries(all, {"tip", "near", "beside", "behind"}), std::vector({1, 1, 0, 1})) << all;
        holder.SetActive(false);
        Steps();
    }
}

// Whatever flies through a thin board within one step meets it once, whether it flies straight or turns as it goes.
TEST_F(ContactTest, AFastMissilePassesThroughAThinBoardOnce)
{
    Listening("{name: board, at: [0, 0, 3], BoxCollider: {size: [1, 1, 0.05]}}");
    const struct {
        const char* shape;
        float turn;
    } missiles[] = {{"SphereCollider: {radius: 0.1, trigger: true}", 0},
                    {"BoxCollider: {size: [0.1, 0.1, 0.6], trigger: true}", 0},
                    {"BoxCollider: {size: [0.1, 0.1, 0.6], trigger: true}", 12}};
    for (const auto& [shape, turn] : missiles) {
        SCOPED_TRACE(fmt::format("{} turning {}", shape, turn));
        Node& missile = Build(Format("{name: missile, at: [0, 0, -2], {0}}", shape));
        std::string all = Steps();
        // The first move goes from -2 to 5.5, past the board at 3 without stopping in it. The
        // other two lead further away and must add nothing.
        for (int i = 1; i <= 3; ++i) {
            missile.SetPosition({0, 0, -2 + 7.5f * float(i)});
            missile.SetRotation(FromEuler({0, turn * float(i), 0}));
            all += " " + Steps();
        }
        EXPECT_EQ(Entries(all, {"board"}), std::vector({1})) << all;
        missile.DestroyNow();
    }
}

// Moves its node steadily, in the fixed steps or in the frames.
class Mover : public Component {
public:
    Vec3 velocity{0};
    bool inSteps = false;

private:
    // Only one of the two updates moves the node, each by its own length of time, so the speed is
    // the same either way.
    void Update() override
    {
        if (!inSteps)
            Move(Time::Delta());
    }
    void FixedUpdate() override
    {
        if (inSteps)
            Move(Time::fixedStep);
    }
    void Move(float seconds) { GetNode().SetPosition(GetNode().Position() + velocity * seconds); }
};

// A missile that flies in the steps overtakes one who walks the same way in the frames, or meets one who walks towards
// it, slowly or fast: it enters that one once. The way that it left by is no new way in, though the other has walked
// on into it.
TEST_F(ContactTest, AMissileEntersOnceWhomItOvertakesOrMeets)
{
    // The missile closes in by at least 8 a second on a walker 5 away, so each pair has met and
    // parted well within the 2 s run.
    const struct {
        float missile, walker;
    } paces[] = {{12, 4}, {11, 2}, {12, 0}, {6, -3}};
    // Frames of two lengths change how the walker's moves fall between the missile's steps.
    for (const double frame : {1.0 / 30, 1.0 / 60})
        for (const auto& [missile, walker] : paces) {
            SCOPED_TRACE(fmt::format("{} overtaking {} at {} s a frame", missile, walker, frame));
            Node& bolt = Build("{name: bolt, SphereCollider: {radius: 0.35, trigger: true, center: [0, 0.45, 0]}}");
            Mover& flight = bolt.Add<Mover>();
            flight.velocity = {0, 0, missile};
            flight.inSteps = true;
            Node& stump = Listening("{name: stump, at: [0, 0, 5], Body: {}, CapsuleCollider: {radius: 0.45,"
                                    "height: 0.9, center: [0, 0.45, 0]}}");
            stump.Add<Mover>().velocity = {0, 0, walker};
            for (float time = 0; time < 2; time += float(frame))
                engine.Frame(frame);
            const std::string all = std::exchange(heard, {});
            EXPECT_EQ(Entries(all, {"stump"}), std::vector({1})) << all;
            // Both must go, or they would take part in the next pair's meeting.
            bolt.DestroyNow();
            stump.DestroyNow();
        }
}

TEST_F(ContactTest, ABodyHearsItsPartsWhichDoNotTouchEachOther)
{
    Node& unit = Listening("{name: unit, Body: {}, SphereCollider: {}, children: [{name: spear,"
                           "BoxCollider: {trigger: true, size: [0.2, 0.2, 4], center: [0, 0, 2]}}]}");
    // The spear has an Ear of its own, so it can be told apart from the unit whose body it belongs
    // to.
    unit.Child(0).Add<Ear>().heard = &heard;
    Listening("{name: foe, at: [3, 0, 0], SphereCollider: {}}");
    // The spear runs through the unit's own sphere, but parts of one body make no contact.
    EXPECT_EQ(Steps(), "");
    unit.SetRotation(FromEuler({0, 90, 0}));
    // The quarter turn brings the spear to the foe at x 3. The unit hears of it through its part,
    // while the foe hears only the spear, the collider that touched it.
    EXPECT_EQ(Steps(), "spear+foe unit+foe foe+spear");
}

TEST_F(ContactTest, BodiesSlideApartOnTheGroundUnlessFrozen)
{
    // The top of the ground is at -1, where shapes 2 high stand with their centre at 0.
    Build("{at: [0, -1.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    for (const char* shape : {"CapsuleCollider: {}", "BoxCollider: {size: [1, 2, 3]}"}) {
        SCOPED_TRACE(shape);
        Node& a = Build(Format("{Body: {}, {0}}", shape));
        Node& b = Build(Format("{at: [0.4, 0.3, 0], Body: {}, {0}}", shape));
        Steps(20);
        // The shapes are 1 wide and 0.4 apart, so they overlap by 0.6 and each gives way by 0.3.
        // Node b keeps its height of 0.3: it neither falls nor is pushed up.
        EXPECT_LT(glm::distance(a.Position(), Vec3(-0.3f, 0, 0)), 0.01f);
        EXPECT_LT(glm::distance(b.Position(), Vec3(0.7f, 0.3f, 0)), 0.01f);

        a.SetPosition(Vec3(0));
        a.Get<Body>()->SetFrozen(true);
        // A frozen body ignores this move and does not give way, so b has to make up the whole
        // distance to 1.
        a.Get<Body>()->MoveTo({5, 0, 0});
        Steps(20);
        EXPECT_EQ(a.Position(), Vec3(0));
        EXPECT_NEAR(b.Position().x, 1, 0.01f);
        a.Destroy();
        b.Destroy();
    }
}

TEST_F(ContactTest, SolidContactsNeedABodyAndEndWhenOneBecomesATrigger)
{
    Build("{name: wall, BoxCollider: {}}");
    Node& a = Listening("{name: a, at: [0.9, 0, 0], SphereCollider: {}}");
    // They overlap, but two solid colliders without a body report nothing.
    EXPECT_EQ(Steps(), "");
    a.Add<Body>();
    EXPECT_EQ(Steps(2), "a+wall! a=wall!");
    // The body has been pushed out of the wall, so it is put back to overlap again before it turns
    // into a trigger.
    a.SetPosition({0.9f, 0, 0});
    a.Get<Collider>()->SetTrigger(true);
    EXPECT_EQ(Steps(), "a-wall! a+wall");
}

TEST_F(ContactTest, RaysHonourLengthLayersAndFreshPositions)
{
    Build("{name: ground, layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [500, 1, 500]}}");
    Node& tree = Build("{name: tree, scale: 2, CapsuleCollider: {trigger: true}}");
    // Moved with no step in between; the rays below must find it at its new place.
    tree.SetPosition({0, 3, 4});
    // The direction has length 1 and meets the ground after 10, at (0, 0, 8). The tree, scaled to
    // radius 1, is met where z is 3: 3 / 0.8 = 3.75.
    const Ray ray{{0, 6, 0}, {0, -0.6f, 0.8f}};

    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetNode().name, "tree");
    EXPECT_NEAR(hits[0].distance, 3.75f, 0.002f);
    EXPECT_LT(glm::distance(hits[1].point, Vec3(0, 0, 8)), 0.002f);
    EXPECT_LT(glm::distance(hits[1].normal, Vec3(0, 1, 0)), 0.002f);
    EXPECT_EQ(Physics::Raycast(ray, 10.1f, Layers::Mask({"Ground"})).value().collider, hits[1].collider);
    EXPECT_FALSE(Physics::Raycast(ray, 9.9f, Layers::Mask({"Ground"})));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast({{0, 3, 4}, {0, 1, 0}}));

    tree.SetActive(false);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
    // The hidden tree still answers for its shape: its top is 2 above its centre at 3.
    EXPECT_LT(glm::distance(hits[0].collider->NearestPoint({0, 9, 4}), Vec3(0, 5, 4)), 0.001f);
    EXPECT_THROW(Build("{layer: Sky}"), DataError);
}

// Rays are first held against the bounds of each collider; these pass near edges that a careless bound would cut off.
TEST_F(ContactTest, RaysReachTheEdgesOfTurnedAndMovedShapes)
{
    // Turned by 90 degrees, its length of 4 lies along z from -2 to 2, so 1.9 hits and 2.1 misses.
    Node& plank = Build("{name: plank, rotation: [0, 90, 0], BoxCollider: {size: [4, 1, 0.2]}}");
    Build("{name: ball, at: [10, 0, 0], SphereCollider: {}}");
    const struct {
        Ray ray;
        float length;
        const char* hit;
    } cases[] = {
        {{{-5, 0, 1.9f}, {1, 0, 0}}, 10, "plank"},
        {{{-5, 0, 2.1f}, {1, 0, 0}}, 10, ""},
        {{{0, 5, -1.9f}, {0, -1, 0}}, 10, "plank"},
        {{{0, 5, -1.9f}, {0, -1, 0}}, 4, ""},
        {{{10.49f, 5, 0}, {0, -1, 0}}, 10, "ball"},
        {{{10.52f, 5, 0}, {0, -1, 0}}, 10, ""},
        {{{6, 0, 3}, glm::normalize(Vec3(4, 0, -3))}, 10, "ball"},
    };
    for (const auto& [ray, length, hit] : cases) {
        const auto found = Physics::Raycast(ray, length);
        EXPECT_EQ(found ? found->collider->GetNode().name : "", hit) << ray.origin.x << " " << ray.origin.z;
        // A batch of rays answers each as it would be answered alone.
        const Ray twice[] = {ray, ray};
        for (const std::vector<RayHit>& hits : Physics::RaycastAll(twice, length))
            EXPECT_EQ(hits.empty() ? "" : hits.front().collider->GetNode().name, hit);
    }

    // Moved and resized since the last step, it is met where it is now.
    const Ray inner{{-5, 0, 0.5f}, {1, 0, 0}}, outer{{-5, 0, 8.9f}, {1, 0, 0}};
    ASSERT_TRUE(Physics::Raycast(inner, 10));
    ASSERT_FALSE(Physics::Raycast(outer));
    plank.SetPosition({0, 0, 5});
    // The scale works along the plank's own x, which points along z in the world: it now covers z
    // from 1 to 9, so 0.5 misses and 8.9 hits.
    plank.SetScale({2, 1, 1});
    EXPECT_FALSE(Physics::Raycast(inner, 10));
    EXPECT_TRUE(Physics::Raycast(outer));
    const Ray both[] = {inner, outer};
    const auto batch = Physics::RaycastAll(both, 10);
    // The answers of a batch stand in the order of its rays, with an empty list for a miss.
    EXPECT_TRUE(batch[0].empty());
    EXPECT_EQ(batch[1].size(), 1u);
}

} // namespace
