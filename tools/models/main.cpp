// Draws sheets of models, clips and effects, and pictures of scenes. docs/models.md says how to use it.

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "models/Studio.h"

#include <CLI/CLI.hpp>

namespace {

// The defaults are what a run without flags uses. A size of 0 means that Draw picks a width to
// suit the kind of picture.
struct Options {
    std::vector<std::string> prefixes, clips;
    std::string scene, out = "models.png", content = WARREN_CONTENT;
    bool allClips = false, brief = false, effects = false;
    int size = 0, frames = 8;
    float seconds = 1, view = 5;
};

using Tiles = std::vector<Bitmap>;

// Both the number of shots in a turnaround and the columns of the sheet, so that a model fills
// exactly one row.
constexpr int turnaroundColumns = 6;

// Paths come out grouped by prefix, in the order given. One that matches two prefixes is listed
// twice, and no prefixes give no paths.
std::vector<std::string> Matching(const std::vector<std::string>& prefixes)
{
    const std::vector<std::string> all = Resources::List("", ".yaml");
    std::vector<std::string> paths;
    for (const std::string& prefix : prefixes)
        std::ranges::copy_if(all, std::back_inserter(paths),
                             [&](const auto& path) { return path.starts_with(prefix); });
    return paths;
}

void AddTurnaround(Studio& studio, const ModelHandle& model, const std::string& name, Tiles& tiles)
{
    // Fields left out keep the defaults of Shot: the first picture has a heading of 150, and none
    // of the six names a clip.
    const Studio::Shot shots[turnaroundColumns] = {{name},
                                                   {fmt::format("{} triangles", model->TriangleCount()), 200, true},
                                                   {"side", 90},
                                                   {"back", 20, true},
                                                   {"in battle", 10, false, true},
                                                   {"in battle", 170, true, true}};
    for (const Studio::Shot& shot : shots)
        tiles.push_back(studio.Take(model, shot));
}

// Adds one strip of options.frames pictures per chosen clip, in the model's order and not in that
// of the command line.
void AddClips(Studio& studio, const ModelHandle& model, const Options& options, Tiles& tiles)
{
    for (const AnimationClip& clip : model->clips) {
        if (!options.allClips && std::ranges::count(options.clips, clip.name) == 0)
            continue;
        for (int frame = 0; frame < options.frames; ++frame) {
            // A loop's end is the same as its start, so 8 frames stop at 7/8. Other clips go up to
            // 7/7 to show the final pose. The division needs at least two frames, which the range
            // check on --frames ensures.
            const float progress = float(frame) / float(clip.loop ? options.frames : options.frames - 1);
            // The number counts thirtieths of a second: halfway through a clip of 1.2 seconds
            // reads 18.
            const std::string caption = fmt::format("{} {:.0f}", clip.name, progress * clip.seconds * 30);
            tiles.push_back(studio.Take(model, {caption, 120, false, false, clip.name, progress, 2}));
        }
    }
}

Bitmap Draw(const Options& options)
{
    const bool showsClips = options.allClips || !options.clips.empty(), isFilm = showsClips || options.effects;
    // An explicit size wins, then 750 for a scene, 200 for strips and 280 for models.
    Studio studio(options.content, options.size ? options.size : !options.scene.empty() ? 750 : isFilm ? 200 : 280);
    // A scene takes precedence: prefixes and the other modes are not looked at.
    if (!options.scene.empty()) {
        Bitmap picture = studio.TakeScene(options.scene, options.seconds);
        fmt::print("{} draw calls, {} triangles\n", studio.Stats().drawCalls, studio.Stats().triangles);
        return picture;
    }

    Tiles tiles;
    for (const std::string& path : Matching(options.prefixes)) {
        if (options.effects) {
            std::ranges::move(studio.Film(path, options.seconds, options.frames, options.view),
                              std::back_inserter(tiles));
            // In this mode the paths name templates, so they must not reach Model::Load below.
            continue;
        }
        const ModelHandle model = Model::Load(path);
        const std::string name(Split(path, '/').back());
        fmt::print("{}: {} triangles, {} bones\n", path, model->TriangleCount(), model->bones.size());
        if (showsClips)
            AddClips(studio, model, options, tiles);
        else if (options.brief)
            tiles.push_back(studio.Take(model, {name}));
        else
            AddTurnaround(studio, model, name, tiles);
    }
    // Also reached when models match but none has a clip of the names asked for. main prints the
    // message and returns 1.
    if (tiles.empty())
        throw std::runtime_error("nothing matches");
    // Strips are options.frames long, so each clip or effect gets a row to itself.
    return Bitmap::Sheet(tiles, isFilm ? options.frames : turnaroundColumns);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Draws models, clips, effects and scenes");
    app.add_option("prefix", options.prefixes, "The start of resource paths, such as Models/Units/");
    app.add_option("-o,--out", options.out, "The PNG file to write");
    app.add_flag("--brief", options.brief, "One picture of each model");
    app.add_flag("--clips", options.allClips, "A strip of every clip");
    // Takes a single argument at a time, split at commas. In "--clip Idle,Die Models/Units/" the
    // last word therefore remains a prefix.
    app.add_option("--clip", options.clips, "A strip of these clips")->delimiter(',')->allow_extra_args(false);
    app.add_flag("--effects", options.effects, "The prefixes name templates: a strip of each as it runs");
    app.add_option("--scene", options.scene, "A template to draw from its own camera");
    app.add_option("--seconds", options.seconds, "How long an effect or a scene runs");
    app.add_option("--view", options.view, "The height of the view of an effect, in world units");
    app.add_option("--frames", options.frames, "Pictures in a strip")->check(CLI::Range(2, 64));
    app.add_option("--size", options.size, "The width of a picture in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--content", options.content, "The content folder to read");
    // Returns from main by itself on a bad argument, and after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        Draw(options).SavePng(options.out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
