/*
 * Checks the quads that images, outlines, gradients and polylines build, without drawing them.
 * MeshOf builds a node with its pivot at the lower left, so positions run from 0 to the size, and
 * the tests then compare bounds, areas, texture coordinates and colours. The fixture supplies two
 * pictures: one twice as wide as high, and one with a border of 10 for slicing. Further tests
 * cover loading and releasing pictures.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiPolygon.h"
#include "support/PictureTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ImageTest : public PictureTest {
protected:
    ImageTest()
    {
        AddPicture("wide", Bitmap({80, 40}));
        AddPicture("pill", Bitmap({60, 60}), 10);
    }

    // The reference stays valid after the call because the mesh belongs to a graphic in the scene,
    // not to a temporary.
    static const UiMesh& MeshOf(const std::string& components, const std::string& size = "[100, 100]")
    {
        return Build("{pivot: 0, size: " + size + ", " + components + "}").Get<Graphic>()->Mesh();
    }
};

float AreaOf(const UiMesh& mesh)
{
    float area = 0;
    for (const auto& [corners, texture, isOutline] : mesh.quads) {
        const Vec2 a = corners[2].position - corners[0].position, b = corners[3].position - corners[1].position;
        // Half the cross product of the diagonals is the area of a quad, even of one whose corners
        // partly coincide. A square of 10 has diagonals (10, 10) and (10, -10), which gives 200 /
        // 2 = 100.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST_F(ImageTest, EachModeCoversItsPartOfTheRectangle)
{
    // The area shows gaps and overlaps that the bounds would hide. A picture of 80 by 40 that
    // keeps its shape in 100 by 100 becomes 100 by 50, from y 25 to 75. A radial fill runs
    // clockwise from the top: an eighth is a triangle in the upper right quarter, 50 * 50 / 2 =
    // 1250.
    const struct {
        std::string fields;
        Rect bounds;
        float area;
    } cases[] = {
        {"sprite: pill", {{0, 0}, {100, 100}}, 10000},
        {"sprite: wide, mode: Tiled", {{0, 0}, {100, 100}}, 10000},
        {"sprite: wide, preserveAspect: true", {{0, 25}, {100, 75}}, 5000},
        {"mode: Filled, fill: 0", {}, 0},
        {"mode: Filled, fill: 0.25", {{0, 0}, {25, 100}}, 2500},
        {"mode: Filled, fill: 0.25, fillMethod: Vertical, fillReversed: true", {{0, 75}, {100, 100}}, 2500},
        {"mode: Filled, fill: 0.05, sprite: pill", {{0, 0}, {5, 100}}, 500},
        {"mode: Filled, fill: 0.125, fillMethod: Radial", {{50, 50}, {100, 100}}, 1250},
        {"mode: Filled, fill: 0.5, fillMethod: Radial, fillReversed: true", {{0, 0}, {50, 100}}, 5000},
        {"mode: Filled, fill: 0.875, fillMethod: Radial", {{0, 0}, {100, 100}}, 8750},
    };
    for (const auto& [fields, bounds, area] : cases) {
        SCOPED_TRACE(fields);
        const UiMesh& mesh = MeshOf("Image: {" + fields + "}");
        EXPECT_LT(glm::distance(mesh.Bounds().min, bounds.min) + glm::distance(mesh.Bounds().max, bounds.max), 0.01);
        EXPECT_NEAR(AreaOf(mesh), area, 0.1);
    }
}

TEST_F(ImageTest, SlicedCornersKeepTheirShape)
{
    EXPECT_EQ(BoundsOf(MeshOf("Image: {sprite: pill}").quads[0].corners).Size(), Vec2(10));
    // Two borders of 10 do not fit into a height of 10, so the corners shrink to 5 in both
    // directions and stay square.
    EXPECT_EQ(BoundsOf(MeshOf("Image: {sprite: pill}", "[100, 10]").quads[0].corners).Size(), Vec2(5));

    // A filled bar with a border is sliced to its filled width, not cut off: at half of 100 its
    // last corner spans 40 to 50 and still shows the picture's outer edge.
    const auto& barEnd = MeshOf("Image: {sprite: pill, mode: Filled, fill: 0.5}").quads.back().corners;
    EXPECT_EQ(BoundsOf(barEnd), (Rect{{40, 0}, {50, 10}}));
    EXPECT_EQ(barEnd[3].uv, Vec2(1));
}

TEST_F(ImageTest, CoverCropsThePictureAboutItsMiddle)
{
    for (const std::string type : {"Image", "RawImage"}) {
        const auto& corners = MeshOf(type + ": {sprite: wide, cover: true}").quads.at(0).corners;
        // To cover 100 by 100, the picture of 80 by 40 grows to 200 by 100, and the middle half of
        // its width is shown, from 0.25 to 0.75.
        EXPECT_EQ(corners[1].uv, Vec2(0.25, 0));
        EXPECT_EQ(corners[3].uv, Vec2(0.75, 1));
    }
}

TEST_F(ImageTest, TheMeshFollowsChangesAndClonesKeepThem)
{
    Image& image = *Build("{pivot: 0, size: 100, Image: {}}").Get<Image>();
    EXPECT_EQ(AreaOf(image.Mesh()), 10000);
    image.SetSprite("wide");
    image.SetNativeSize();
    // The area is 40 * 20: the native size is half the picture's pixels in each direction.
    EXPECT_EQ(AreaOf(image.Mesh()), 800);
    // This takes effect although the YAML chose no mode.
    image.SetFill(0.5f);
    EXPECT_EQ(AreaOf(image.Mesh()), 400);
    EXPECT_EQ(AreaOf(image.GetNode().Clone(nullptr).Get<Image>()->Mesh()), 400);
    image.SetFill(NAN);
    EXPECT_EQ(AreaOf(image.Mesh()), 0);
}

TEST_F(ImageTest, MissingPicturesAreReported)
{
    EXPECT_FALSE(Sprite::Find("absent"));
    EXPECT_FALSE(Sprite::Load("../wide"));
    // Only the failed Load is logged; Find returns nothing without a word.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("../wide")));
    EXPECT_THAT([] { Build("name: a\nImage: {sprite: absent}"); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("test.yaml:2"), HasSubstr("absent"))));
    EXPECT_FALSE(Build("Image: {sprite: null}").Get<Image>()->GetSprite());
}

TEST_F(ImageTest, OnlyPicturesThatNothingHoldsAreReleased)
{
    const Sprite held = Sprite::Load("pill");
    // Weak pointers watch the textures without holding them; a shared one would itself keep "wide"
    // from being released.
    const std::weak_ptr<Texture> kept = held.GetTexture(), dropped = Sprite::Load("wide").GetTexture();
    Sprite::ReleaseUnused();
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(Sprite::Load("wide").GetTexture());
}

TEST_F(ImageTest, AShadowLiesBehindAndAGradientLeavesItAlone)
{
    const UiMesh& mesh =
        MeshOf("Image: {}, Outline: {offset: [4, 0], color: '#00ff00'}, Gradient: {colorTop: '#ff0000'}");
    // This has to stop the test on failure, as the lines below index both quads.
    ASSERT_EQ(mesh.quads.size(), 2u);
    // Quads are drawn in order, so the shadow comes first. It is moved by 4 and keeps its own
    // green, while the gradient turns the top of the image red.
    EXPECT_EQ(mesh.quads[0].corners[1].position, Vec2(4, 100));
    EXPECT_EQ(mesh.quads[0].corners[1].color, (Color{0, 1, 0}));
    EXPECT_EQ(mesh.quads[1].corners[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(mesh.quads[1].corners[0].color, Color());
}

TEST_F(ImageTest, APolylineSurvivesRepeatedPointsAndTurningBack)
{
    // A segment without length has no direction, and dividing by its length would put NAN into the
    // mesh.
    EXPECT_TRUE(MeshOf("Polyline: {points: [[1, 1], [1, 1]]}").quads.empty());
    EXPECT_TRUE(std::isfinite(AreaOf(MeshOf("Polyline: {points: [[0, 0], [9, 0], [9, 0], [0, 0]]}"))));
    // The line is 100 units long, so an area of 1000 means a mesh 10 wide on average, 1.5 more
    // than the width given.
    EXPECT_NEAR(AreaOf(MeshOf("Polyline: {width: 8.5, points: [[0, 0], [50, 0], [50, 50]]}")), 1000, 0.1);
}

} // namespace
