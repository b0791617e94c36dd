/*
 * Draws canvases into an offscreen window, reads the pixels back and compares colours at chosen
 * points, along with draw calls, triangles and texture memory. Show replaces the canvas's children
 * and draws, Draw runs the frames and refreshes the screen copy, and At looks up a pixel in that
 * copy. A test that changes a node after Show must therefore call Draw before it looks again.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/PictureTest.h"

namespace {

using Rgb = glm::ivec3;
constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};

Bitmap Plain(int side, Rgb color, int alpha = 255)
{
    return Bitmap({side, side}, Bitmap::Pixel(color, alpha));
}

MATCHER_P(Shows, color, "")
{
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // Blending rounds, so a small distance in colour is accepted.
    return glm::distance(Vec3(arg), Vec3(color)) < 4;
}

// Half a pixel to the unit, with side bars.
class RendererTest : public PictureTest {
protected:
    void Show(const std::string& children)
    {
        // The old children go first, so a test sees only what it has just asked for.
        canvas.DestroyChildren();
        Build("children: [" + children + "]", &canvas);
        Draw();
    }
    void Draw()
    {
        Frames();
        renderer.Draw();
        screen = renderer.ReadPixels();
    }
    // In canvas units from the middle.
    Rgb At(int x, int y) const { return screen.At(250 + x / 2, 333 - y / 2); }

    // Members are built in this order and destroyed in reverse, so the window's context exists for
    // as long as the renderer does.
    Window window{Window::Offscreen{{500, 667}}};
    Renderer renderer;
    Node& canvas = Build("Canvas: {barColor: '#0000ff'}");
    Bitmap screen{{1, 1}};
};

TEST_F(RendererTest, ColoursBlendTintAndFade)
{
    AddPicture("red", Plain(16, red));
    AddPicture("haze", Plain(16, red, 128));
    // The expected values are blends over green. Haze covers 128 of 255, leaving 127 of the green,
    // while additive keeps all of it. In the last case 0.5 * 0.5 * 128 / 255 is about an eighth,
    // so red gets 32 and green keeps 223.
    const std::pair<std::string, Rgb> cases[] = {
        {"Image: {sprite: red}", red},
        {"Image: {sprite: haze}", {128, 127, 0}},
        {"Image: {sprite: red, color: '#80ffff'}", {128, 0, 0}},
        {"Image: {sprite: red, grey: true}", {77, 77, 77}},
        {"Image: {sprite: haze, additive: true}", {128, 255, 0}},
        {"OpacityGroup: {alpha: 0.5}, children: [{size: 100, Image: {color: '#ff000080'}, OpacityGroup: {alpha: 0.5}}]",
         {32, 223, 0}},
    };
    for (const auto& [node, color] : cases) {
        Show("{size: 200, Image: {color: '#00ff00'}}, {size: 100, " + node + "}");
        EXPECT_THAT(At(0, 0), Shows(color)) << node;
    }
}

TEST_F(RendererTest, ClipsAndSideBarsCutPicturesWithoutMovingThem)
{
    Bitmap picture = Plain(200, red);
    // Pixels are stored from the top row down, so the first 50 rows are the top quarter.
    std::fill_n(picture.pixels.begin(), 200 * 50, Bitmap::Pixel(green, 255));
    AddPicture("greenTop", picture);
    Show("{size: [2000, 50], at: [0, -400], Image: {color: '#00ff00'}},"
         "{size: 100, at: [0, 100], Clip: {}, children: [{size: 400, at: [0, -100], Image: {sprite: greenTop}}]},"
         "{size: 100, at: [0, -200], Clip: {}, children: [{size: 120, angle: 45, Image: {color: '#ff0000'}}]}");
    // The clip shows y from 50 to 150. The picture inside is centred at 0 and spans -200 to 200,
    // with green above 100. So 110 is green, 90 is red and 40 is cut off.
    EXPECT_THAT(At(0, 110), Shows(green));
    EXPECT_THAT(At(0, 90), Shows(red));
    EXPECT_THAT(At(0, 40), Shows(black));
    // The turned square reaches about 85 to the side, but its clip ends at 50.
    EXPECT_THAT(At(46, -200), Shows(red));
    EXPECT_THAT(At(56, -200), Shows(black));
    // The canvas is 750 units wide, so the side bar starts at 375.
    EXPECT_THAT(At(370, -400), Shows(green));
    EXPECT_THAT(At(380, -400), Shows(blue));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, BatchingKeepsTheOrderWhereThingsOverlap)
{
    AddPicture("small", Plain(16, red));
    AddPicture("large", Plain(600, green));
    // Rows are 90 high and 100 apart, so they do not overlap each other. Within a row the four
    // images do, so their order must hold.
    std::string rows;
    for (int row = 0; row < 12; ++row)
        rows +=
            Format("{at: [0, {0}], size: [300, 90], Image: {sprite: small}, children: [{size: [200, 80], Image: "
                   "{sprite: large}}, {size: 100, Image: {sprite: small}}, {size: 20, Image: {color: '#0000ff'}}]},",
                   row * 100 - 600);
    Show(rows);
    for (int y = -600; y < 600; y += 100) {
        // Half widths are 150, 100, 50 and 10, so each x meets a different topmost image.
        EXPECT_THAT(At(120, y), Shows(red));
        EXPECT_THAT(At(70, y), Shows(green));
        EXPECT_THAT(At(30, y), Shows(red));
        EXPECT_THAT(At(0, y), Shows(blue));
    }
    // 12 rows of 4 images make 48, drawn with three calls.
    EXPECT_EQ(renderer.Stats().drawCalls, 3);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNeitherReadNorDrawn)
{
    AddPicture("broken", Plain(16, red));
    // Overwritten after it was added, so any attempt to read it logs an error. The first image
    // below is outside the canvas and the second is fully transparent.
    resources.Write("broken.png", "no picture");
    Show(
        "{size: 100, at: [900, 0], Image: {sprite: broken}}, {size: 100, Image: {sprite: broken, color: '#ffffff00'}}");
    EXPECT_EQ(renderer.Stats().triangles, 0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    Show("{size: 100, Image: {sprite: broken}}");
    Draw();
    // Two draws report the failure only once.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.png")));
    EXPECT_THAT(At(0, 0), Shows(black));
}

TEST_F(RendererTest, WrittenTexturesFollowTheirWritesAndAreFreed)
{
    Show("{name: Raw, size: 200, RawImage: {color: '#00ff00'}}");
    RawImage& raw = *canvas.GetInChildren<RawImage>();
    for (const auto format : {Texture::Format::Alpha, Texture::Format::Rgba}) {
        raw.SetTexture(Texture::Create({30, 30}, format));
        Draw();
        EXPECT_THAT(At(50, 50), Shows(black));
        // Fills the upper right quarter. Its white takes the image's green tint, while the
        // unwritten quarter below stays clear. The bytes are enough for four channels, which is
        // more than Alpha needs.
        raw.GetTexture()->Write({15, 0}, {15, 15}, std::vector<uint8_t>(15 * 15 * 4, 255));
        Draw();
        EXPECT_THAT(At(50, 50), Shows(green));
        EXPECT_THAT(At(50, -50), Shows(black));
    }
    // 29 + 2 is beyond the width of 30, although 8 bytes are enough for the two pixels.
    EXPECT_THROW(raw.GetTexture()->Write({29, 0}, {2, 1}, std::vector<uint8_t>(8)), std::invalid_argument);
    // Removing the image drops the last reference to the texture, so its memory must be gone too.
    Show("");
    EXPECT_EQ(renderer.Stats().textureBytes, 0u);
}

TEST_F(RendererTest, MemoryStaysBoundedHoweverManyPicturesPass)
{
    constexpr int count = 120;
    // At four bytes a pixel, the 20 large and 100 small pictures come to 144 million bytes, more
    // than the limit below, so they cannot all stay loaded.
    for (int i = 0; i < count; ++i)
        AddPicture(std::to_string(i), Plain(i % 6 ? 400 : 1000, {i * 2, 255 - i * 2, i % 2 * 255}));
    // The extra step shows picture 0 again after all the others have passed.
    for (int step = 0; step <= count; ++step) {
        const int i = step % count;
        Show(Format("{size: 20, Image: {sprite: '{0}'}}", i));
        EXPECT_THAT(At(8, 8), Shows(Rgb(i * 2, 255 - i * 2, i % 2 * 255)));
        EXPECT_LT(renderer.Stats().textureBytes, 120u << 20);
    }
}

} // namespace
