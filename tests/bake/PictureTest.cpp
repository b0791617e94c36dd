/*
 * Writes small SVG sources, bakes them, and checks the decoded pixels, the picture list or the
 * error texts. The fixture supplies shared parts in shapes.svg; a test adds its pictures, calls
 * Baked or Bake, and reads the output back through Png and Gif, which use libpng and giflib
 * directly.
 */
#include "bake/BakeFixture.h"
#include "bake/art/ContactSheet.h"

#include <gif_lib.h>
#include <png.h>

using namespace testing;

namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

class Pictures : public BakeFixture {
protected:
    Pictures()
    {
        Write("art/parts/shapes.svg", R"svg(<svg>
            <part name="tile" colour="red"><rect width="2" height="2" fill="{colour}" stroke="none"/></part>
            <part name="holder" colour="#00f"><slot name="item"><tile colour="{colour}"/></slot></part>
            <part name="relay"><holder><slot name="item"><slot name="load"/></slot></holder></part>
            <part name="wash" colour="red">
              <linearGradient id="g"><stop stop-color="{colour}"/></linearGradient>
              <rect width="2" height="2" fill="url(#g)" stroke="none"/>
            </part></svg>)svg");
    }

    // The simplified reader of libpng works in two steps: the first call needs a zeroed struct
    // with its version set and fills in the size, the second converts to the format chosen in
    // between and releases the reader. A row stride of 0 means tightly packed rows.
    Image Png(const std::string& path) const
    {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&png, (options.resources / path).c_str())) << path;
        png.format = PNG_FORMAT_RGBA;
        Image image(png.width, png.height);
        png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
        return image;
    }

    // Returns each stored frame by itself, looked up in the file's global palette; nothing is
    // carried over from the frame before. The indices are read straight through for the whole
    // canvas, so the frames must each cover it.
    std::vector<Image> Gif(const std::string& path) const
    {
        std::vector<Image> frames;
        GifFileType* gif = DGifOpenFileName((options.resources / path).c_str(), nullptr);
        const int count = gif && DGifSlurp(gif) ? gif->ImageCount : 0;
        for (int frame = 0; frame < count; ++frame) {
            GraphicsControlBlock control;
            DGifSavedExtensionToGCB(gif, frame, &control);
            const GifByteType* index = gif->SavedImages[frame].RasterBits;
            for (Pixel& pixel : frames.emplace_back(gif->SWidth, gif->SHeight).pixels) {
                const GifColorType colour = gif->SColorMap->Colors[*index];
                pixel = {colour.Red, colour.Green, colour.Blue,
                         uint8_t(*index++ == control.TransparentColor ? 0 : 255)};
            }
        }
        DGifCloseFile(gif, nullptr);
        return frames;
    }
};

TEST_F(Pictures, AreComposedFromPartsSlotsAndOtherPictures)
{
    Write("art/inner.svg", R"(<svg width="1" height="2"><params c="red"/><tile colour="{c}"/></svg>)");
    // The pixel at (1, 1) shows which drawing ended on top. A part named tile in the picture
    // replaces the shared one there but not inside holder, so blue stays. In the repeat, i runs
    // through 0, 1 and 2 and the last is switched off, which leaves green. In the last case the
    // red copy of inner is drawn later, but it is cut to its own width of 1 and does not reach
    // column 1.
    const std::pair<std::string, Pixel> cases[] = {
        {R"(<holder/>)", blue},
        {R"(<holder item="tile"/>)", red},
        {R"(<let colour="#0f0"/><relay><slot name="load"><tile colour="{colour}"/></slot></relay>)", green},
        {R"(<part name="own"><tile colour="#0f0"/></part><relay load="own"/>)", green},
        {R"(<part name="tile"/><holder/><tile/>)", blue},
        {R"(<wash x="9"/><wash colour="#00f"/>)", blue},
        {R"(<repeat count="3"><tile if="{i < 2}" colour="{pick(i, red, #0f0, #00f)}"/></repeat>)", green},
        {R"(<draw part="{'tile'}" phase=".5" colour="{t == .5 ? #00f : red}"/><draw part="none"/>)", blue},
        {R"(<holder/><tile scale="0"/><tile flip="1"/>)", blue},
        {R"(<picture src="inner" c="#0f0" x="1"/><picture src="inner"/>)", green},
    };
    for (const auto& [body, expected] : cases) {
        // Density 1 makes one unit one pixel, so (1, 1) is the far corner of the canvas.
        Write("art/p.svg", R"(<svg width="2" height="2" density="1">)" + body + "</svg>");
        Baked();
        EXPECT_EQ(Png("p.png").At(1, 1), expected) << body;
    }
}

TEST_F(Pictures, NameTheFileAndLineOfAFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<tyle/>", "unknown part 'tyle'"},
        {R"(<tile color="red"/>)", "'tile' has no parameter 'color'"},
        {R"(<holder><slot name="hat"/></holder>)", "'holder' has no slot 'hat'"},
        {"<tile><tile/></tile>", "takes no content"},
        {R"(<circle radius="3"/>)", "no attribute 'radius'"},
        {R"(<circle fill="mauve"/>)", "'mauve' is not a colour"},
        {R"(<tile x="far"/>)", "x: 'far' is not a number"},
        {"<g>Hello</g>", "pictures hold no text"},
        {"<g></rect>", "mismatched tag"},
        {R"(<picture src="p"/>)", "nested too deeply"},
        {R"(<picture src="gone"/>)", "no picture file"},
        {R"(<variant name="../escape"/>)", "not a resource path"},
        {R"(<variant name="v" size="3"/>)", "no parameter 'size'"},
        {R"(<part name="twin"/><part name="twin"/>)", "already defined"},
    };
    for (const auto& [body, what] : cases) {
        // The body sits on the second line, which is the line that the message must name. A single
        // matcher in ElementsAre also demands that the fault is reported just once.
        Write("art/p.svg", "<svg width=\"2\" height=\"2\">\n" + body + "\n</svg>");
        EXPECT_THAT(Bake(options).errors, ElementsAre(AllOf(HasSubstr("art/p.svg:2: "), HasSubstr(what)))) << body;
    }
}

TEST_F(Pictures, HaveStraightAlphaAndColourInTheirClearPixels)
{
    Write("art/p.svg", R"(<svg width="6" height="4"><tile opacity=".5"/></svg>)");
    Baked();
    const Image image = Png("p.png");
    ASSERT_THAT(image, FieldsAre(12, 8, _));
    // Half of 255 is 127.5, so either rounding will do. Red stays at 255 because the colour is not
    // multiplied by the alpha.
    EXPECT_THAT(image.At(1, 1), FieldsAre(255, 0, 0, AnyOf(127, 128)));
    // The tile covers only the first 4 by 4 pixels at the default density of 2. Clear pixels must
    // still carry its red, since black there would darken the edge when the picture is scaled
    // smoothly.
    EXPECT_EQ(image.At(11, 7), (Pixel{255, 0, 0, 0}));
}

TEST_F(Pictures, ListEveryVariantAndFrameInCanvasUnits)
{
    // A variant's name is relative to the folder of its source, so small becomes Kit/small; a
    // leading slash starts from the root instead.
    Write("art/Kit/boxes.svg", R"(<svg width="{size}" height="10" slice="1 2 3 4" density="1.5"><params size="8"/>
        <variant name="small"/><variant name="/Other/big" size="20"/></svg>)");
    Write("art/fx.svg", R"(<svg width="2" height="2" frames="2" loop="0"><tile colour="{mix(red, #00f, t)}"/></svg>)");
    Baked();
    EXPECT_EQ(Resource("pictures.tsv"), "Kit/small\t8\t10\t1\t2\t3\t4\nOther/big\t20\t10\t1\t2\t3\t4\n"
                                        "fx/000\t2\t2\t0\t0\t0\t0\nfx/001\t2\t2\t0\t0\t0\t0\n");
    // The list says 20 canvas units, while the file has 20 * 1.5 = 30 pixels.
    EXPECT_EQ(Png("Other/big.png").width, 30);
    // With loop="0", t reaches 1 in the last frame, so the mix is pure blue.
    EXPECT_EQ(Png("fx/001.png").At(0, 0), blue);

    const Image sheet = DrawContactSheet(options.content, {{"fx", "parts/shapes"}});
    EXPECT_THAT(sheet.pixels, AllOf(Contains(red), Contains(blue)));
}

TEST_F(Pictures, BecomeGifsWithAScheduleAndAStill)
{
    // The tile stands at 0 in the first three frames and at 2 in the fourth. Equal neighbours are
    // stored once, which gives two images and a schedule of 3 and 1.
    Write("art/g.svg",
          R"(<svg width="4" height="2" frames="4" gif="1" still="Still/g"><tile x="{t < .7 ? 0 : 2}"/></svg>)");
    Baked();
    EXPECT_THAT(Resource("g_config.txt"), EndsWith("\nFrame_1x3\nFrame_2x1\n"));
    const std::vector<Image> frames = Gif("g.gif");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].At(0, 0), red);
    // The second image must be clear where the first had the tile, as the tile has moved on.
    EXPECT_EQ(frames[1].At(0, 0).a, 0);
    EXPECT_EQ(frames[1].At(7, 3), red);
    EXPECT_EQ(Png("Still/g.png").At(0, 0), red);
}

TEST_F(Pictures, KeepASkySmoothAndSteadyAmongThousandsOfColours)
{
    // The circles' centres keep to 30 and beyond with a radius of 7, so pixel column 2, at unit 1,
    // shows nothing but sky. Since rand takes i + t, the circles differ between the frames.
    Write("art/g.svg", R"svg(<svg width="130" height="85" frames="2" gif="1" still="still">
        <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#8fd3f4"/><stop offset="1" stop-color="#e3f6f5"/></linearGradient>
        <rect width="130" height="85" fill="url(#sky)" stroke="none"/>
        <repeat count="30"><circle cx="{rand(i + t, 30, 120)}" cy="{3 * i}" r="7" fill="{mix(red, #0fa, i / 30)}"/></repeat></svg>)svg");
    Baked();
    const std::vector<Image> frames = Gif("g.gif");
    const Image exact = Png("still.png");
    ASSERT_EQ(frames.size(), 2u);
    for (int y = 0; y < exact.height; ++y) {
        // A GIF palette holds at most 256 colours, which the sky has to share with the circles. It
        // may still be off by no more than 2 levels.
        EXPECT_NEAR(frames[0].At(2, y).r, exact.At(2, y).r, 2) << y;
        // The same sky must get the same pixels in both frames, or it would flicker.
        EXPECT_EQ(frames[0].At(2, y), frames[1].At(2, y)) << y;
    }
}

} // namespace
