/*
 * Measures what a crowded user interface costs when little of it changes. BusyScreen writes its
 * own pictures to a temporary folder, builds a grid of cells from YAML templates, and alters a few
 * cells before each engine frame. Update times those frames alone; Draw adds rendering to an
 * offscreen window and reading the pixels back.
 */
#include "Targets.h"
#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int columns = 10, rows = 20, pictureCount = 60, changesPerFrame = 5;

// A thousand nodes: a backdrop, and clipped cells of a frame, an icon, a bar and a label, with many different pictures.
class BusyScreen {
public:
    BusyScreen()
    {
        std::string index;
        for (int i = 0; i < pictureCount; ++i) {
            // The highest index, 59, gives 236 and 19, so the colour channels stay within a byte
            // and no two pictures are alike.
            Bitmap({128, 128}, {i * 4, 128, 255 - i * 4, 255}).SavePng(resources.Path() / Format("p{0}.png", i));
            index += Format("p{0}\t64\t64\t{1}\t{1}\t{1}\t{1}\n", i, i == 0 ? 12 : 0);
        }
        resources.Write("pictures.tsv", index);
        Resources::SetFolder(resources.Path());

        Node& canvas = Build("{Canvas: {}, Image: {sprite: p1}}", nullptr);
        // Cell 23 stands in column 3 and row 2, at [225, 132], and shows picture 23. Pictures
        // repeat from cell 60 on. A cell and its four children make five nodes, so 200 cells and
        // the backdrop make 1001.
        for (int i = 0; i < columns * rows; ++i)
            cells.push_back(Build(Format("{anchor: bottom-left, at: [{0}, {1}], size: [72, 64], Clip: {}, children: ["
                                         "{anchor: fill, Image: {sprite: p0}}, {size: 48, Image: {sprite: p{2}}},"
                                         "{name: Bar, anchor: bottom, size: [60, 12], Image: {sprite: p0}},"
                                         "{anchor: fill, Text: {text: '{2}', size: 22, outline: 2}}]}",
                                         i % columns * 75, i / columns * 66, i % pictureCount),
                                  &canvas));
    }

    void Frame()
    {
        for (int i = 0; i < changesPerFrame; ++i) {
            // Five cells change a frame, so a cell's turn comes again after 40 frames, or 200
            // changes. By then the fill has moved by 200 % 97 = 6 steps and the number by 200, so
            // neither is set to what it was at the last turn.
            const Node& cell = *cells[++changes % cells.size()];
            cell.Find("Bar")->Get<Image>()->SetFill(changes % 97 / 97.0f);
            cell.GetInChildren<Text>()->SetText(std::to_string(changes % 997));
        }
        engine.Frame(1.0 / 60);
    }

private:
    static Node& Build(const std::string& yaml, Node* parent)
    {
        return Templates::Instantiate(Value::ParseYaml(yaml, "bench.yaml"), parent);
    }

    // The order matters: members are destroyed from the last to the first, so the cells are
    // released while the engine exists, and the folder outlasts both.
    TempFolder resources;
    Engine engine;
    std::vector<Ref<Node>> cells;
    size_t changes = 0;
};

void Update(benchmark::State& state)
{
    BusyScreen screen;
    for (auto _ : state)
        screen.Frame();
    state.counters["nodes"] = World::Current().CountNodes();
}

// Reading the pixels back makes the driver finish, so the time includes a software driver's painting.
void Draw(benchmark::State& state)
{
    BusyScreen screen;
    const int height = int(state.range(0));
    // The window keeps the proportions 750 to 1334: a height of 691 gives a width of 388.
    Window window(Window::Offscreen{{height * 750 / 1334, height}});
    Renderer renderer;
    // One picture before the loop keeps the work of a first draw out of the timing.
    renderer.Draw();
    for (auto _ : state) {
        screen.Frame();
        renderer.Draw();
        benchmark::DoNotOptimize(renderer.ReadPixels());
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}

// A few changes on a screen of a thousand nodes cost at most 0.3 ms a frame to update and 25 draw calls.
const bool targets = Targets::Set({
    {"Canvas/Update", "time", Target::Bound::AtMost, 0.3, "ms"},
    {"Canvas/Draw/691", "drawCalls", Target::Bound::AtMost, 25},
    {"Canvas/Draw/1334", "drawCalls", Target::Bound::AtMost, 25},
});

} // namespace

BENCHMARK(Update)->Name("Canvas/Update")->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->Name("Canvas/Draw")->Arg(691)->Arg(1334)->Unit(benchmark::kMillisecond)->UseRealTime();
