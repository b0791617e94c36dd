/*
 * Loads models from short YAML texts and checks the resulting mesh, bones, clips and error
 * messages. Volume measures a mesh to prove that it is closed and faces outwards, and SocketAt
 * poses a model and reads where a socket ends up. Many tests build on Models/Doll, either by
 * extending it or by using it as a part, so their expected numbers depend on its shape and its
 * Swing clip.
 */
#include "support/ModelTest.h"

namespace {

using ModelReaderTest = ModelTest;

// Negative when the faces look inwards.
float Volume(const Model& model)
{
    float volume = 0;
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return model.vertices[model.indices[i + k]].position; };
        // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to that
        // of the mesh. The sum is independent of the origin only if the surface is closed.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

Vec3 SocketAt(const Model& model, const char* socket, const char* clip, float progress)
{
    // Column 3 of the matrix is its translation, which is the socket's position.
    return model.PoseSocket({model.FindClip(clip), progress}, Mat4(1), *model.FindSocket(socket))[3];
}

TEST_F(ModelReaderTest, EveryShapeIsClosedAndFacesOutwards)
{
    // The volumes follow from geometry. A lathe with 4 sides and radius 1 has a square section of
    // area 2, so height 1 gives 2. The ring between radius 2 and radius 1 has 8 - 2 = 6. The
    // extruded L has area 3, and depth 2 makes 6.
    const std::pair<const char*, float> shapes[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 1, mirror: true", 2},
        {"box: 1, repeat: {count: 3, turn: [0, 90, 0]}", 3},
        {"wedge: 2", 4},
        {"sphere: 2, sides: 64, rings: 64", 4.19f},
        {"cylinder: 2, sides: 64, from: [0, 0, 0], to: [0, -3, 0]", 9.42f},
        {"cone: [2, 3], sides: 64", 3.14f},
        {"capsule: [2, 4], sides: 64", 9.72f},
        {"lathe: [[1, 1], [1, 0]], sides: 4", 2},
        {"lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4", 6},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6}};
    for (int i = 0; const auto& [shape, volume] : shapes) {
        // The part sits away from the origin, so a missing or flipped face changes the sum.
        const auto model = Load(std::to_string(++i), fmt::format("parts: [{{{}, at: [5, 6, 7], color: team}}]", shape));
        // Round shapes are made of flat sides and fall slightly short of the ideal volume, hence
        // the two percent.
        EXPECT_NEAR(Volume(*model), volume, volume * 0.02f) << shape;
    }
}

TEST_F(ModelReaderTest, AMirroredPartGoesToTheOtherSidesBone)
{
    const ModelHandle doll = Model::Load("Models/Doll");
    for (const Model::Vertex& vertex : doll->vertices) {
        const float x = vertex.position.x;
        EXPECT_EQ(doll->bones[vertex.bone].name, x > 0.6f ? "armR" : x < -0.6f ? "armL" : "root");
    }
}

TEST_F(ModelReaderTest, AnHeirChangesPartsAndClipsAndKeepsTheRest)
{
    const ModelHandle heir = Load("Heir", R"(
extends: Models/Doll
with: {coat: "#ff0000"}
without: [arms]
scale: 2
clips:
  Swing: {frames: 60, bones: {root: {move: [0, 0, 3]}}}
  Die: none
)");
    // The Doll has 36 triangles, and 12 are left without the arms. The last check makes sure that
    // the Doll itself was not changed by its heir.
    EXPECT_EQ(heir->TriangleCount(), 12);
    EXPECT_EQ(heir->vertices[0].color, glm::u8vec4(255, 0, 0, 0));
    EXPECT_EQ(heir->FindClip("Die"), nullptr);
    // 60 frames last 2 seconds, so clips count 30 frames to the second.
    EXPECT_EQ(heir->FindTriggered("swing")->seconds, 2);
    // The Doll's own swing brings the hand to (1, 1, 1). The heir moves the root by 3 along z but
    // keeps the arm's motion, giving (1, 1, 4), and the scale of 2 doubles that.
    EXPECT_THAT(SocketAt(*heir, "hand", "Swing", 0.5f), IsAt(Vec3(2, 2, 8)));
    EXPECT_EQ(Model::Load("Models/Doll")->TriangleCount(), 36);
}

TEST_F(ModelReaderTest, ARiderPlaysItsOwnClipsWhereItSits)
{
    const ModelHandle mount = Load("Mount", R"(
parts: [{use: Models/Doll, as: rider, at: [0, 5, 0], rotation: [0, 180, 0], play: {Die: none, Rear: Swing}}]
clips: {Swing: {bones: {root: {move: [0, 1, 0]}}}}
)");
    // Half a turn takes the swinging hand from (1, 1, 1) to (-1, 1, -1), the seat adds 5 to y, and
    // the mount's own Swing lifts the root by 1 more, so y is 7. Rear plays the same rider clip
    // without that lift.
    EXPECT_THAT(SocketAt(*mount, "hand", "Swing", 0.5f), IsAt(Vec3(-1, 7, -1)));
    EXPECT_THAT(SocketAt(*mount, "hand", "Rear", 0.5f), IsAt(Vec3(-1, 6, -1)));
    // With Die set to none the rider rests, its hand at (1, 0, 0) before the turn.
    EXPECT_THAT(SocketAt(*mount, "hand", "Die", 1), IsAt(Vec3(-1, 5, 0)));
    EXPECT_EQ(mount->FindTriggered("swing")->name, "Swing");
}

TEST_F(ModelReaderTest, AMistakeIsToldWithItsFileAndLine)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"prats: []", "prats"},
        {"parts: [{box: 1}]", "color"},
        {"parts: [{box: 1, color: blue}]", "color"},
        {"parts: [{box: 1, color: team, bone: tail}]", "no bone \"tail\""},
        {"parts: [{box: 1, sphere: 1, color: team}]", "one shape"},
        {"parts: [{ball: 1, color: team}]", "ball"},
        {"parts: [{use: Models/Nothing}]", "Models/Nothing"},
        {"bones: {armR: {parent: armL}}", "must come before"},
        {"without: [hat]", "no part \"hat\""},
        {"clips: {Hop: {like: Skip}}", "no clip \"Skip\""},
        {"clips: {Hop: {frames: 10, bones: {root: {move: {12: 0}}}}}", "within the clip"}};
    for (int i = 0; const auto& [line, message] : mistakes) {
        const std::string name = std::to_string(++i), yaml = fmt::format("extends: Models/Doll\n{}", line);
        EXPECT_THAT([&] { Load(name, yaml); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("Models/" + name + ".yaml:2:"),
                                                                     testing::HasSubstr(message))));
    }
    EXPECT_THAT([&] { Load("Loop", "parts: [{use: Models/Loop}]"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("uses itself")));
}

} // namespace
