/*
 * Renders each variant of a picture file and appends the results to the job: a GIF with its
 * schedule, a numbered sequence of sprites or a single sprite, with an extra still if asked for. A
 * Composer supplies the format and the SVG for a moment in time, and notes what it consulted in
 * the job's inputs.
 */
#include "bake/art/BakePicture.h"

#include "bake/Recipe.h"
#include "bake/art/Composer.h"
#include "bake/image/Gif.h"

#include <fmt/core.h>

namespace {

Product Sprite(const std::string& path, Image image, const Format& format)
{
    BleedColour(image);
    // The metrics are in picture units, before density: a picture 100 wide at density 2 is
    // rendered 200 pixels wide but listed as 100.
    const auto [left, top, right, bottom] = format.slice;
    return {path + ".png", EncodePng(image),
            fmt::format("{}\t{}\t{}\t{}\t{}\t{}", format.width, format.height, left, top, right, bottom)};
}

// A frame that repeats the one before it is stored once and held for longer.
void AddGif(Job& job, const std::string& path, std::vector<Image> images)
{
    std::vector<GifFrame> frames;
    for (Image& image : images) {
        // Only neighbours are compared, so images A, A, B, A give three frames, the first with one
        // slot more.
        if (!frames.empty() && frames.back().image == image)
            ++frames.back().slots;
        else
            frames.push_back({std::move(image)});
    }
    std::string schedule = "Schedule\n";
    for (size_t i = 0; i < frames.size(); ++i)
        schedule += fmt::format("Frame_{}x{}\n", i + 1, frames[i].slots);
    job.products.push_back({path + ".gif", EncodeGif(frames)});
    job.products.push_back({path + "_config.txt", schedule});
}

} // namespace

void BakePicture(Job& job)
{
    Composer composer(job.content, job.library, job.inputs);
    // The resource ui/a.svg becomes ui/a, which Open looks up as art/ui/a.svg.
    const Picture& picture = composer.Open(job.resource.substr(0, job.resource.rfind('.')));
    for (const Variant& variant : picture.variants) {
        const Format format = composer.FormatOf(picture, variant);
        const auto render = [&](double time) {
            return RenderSvg(composer.Compose(picture, variant, time), format.width * format.density,
                             format.height * format.density);
        };

        if (format.gif) {
            std::vector<Image> images;
            for (int frame = 0; frame < format.frames; ++frame)
                images.push_back(render(format.TimeOf(frame)));
            AddGif(job, variant.path, std::move(images));
        } else if (format.frames > 0) {
            for (int frame = 0; frame < format.frames; ++frame)
                job.products.push_back(
                    Sprite(fmt::format("{}/{:03}", variant.path, frame), render(format.TimeOf(frame)), format));
        } else {
            job.products.push_back(Sprite(variant.path, render(format.stillAt), format));
        }
        // The still comes on top of the output above and shows the moment stillAt, however many
        // frames there are.
        if (!format.still.empty())
            job.products.push_back(Sprite(format.still, render(format.stillAt), format));
    }
}
