#include "engine/base/Resources.h"
#include "engine/platform/Files.h"
#include "gallery/Tour.h"
#include "game/core/LocalizationManager.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapEditorStart.h"
#include "game/warmap/editor/MapExtension.h"
#include "game/warmap/editor/UI_MapArea.h"
#include "game/warmap/editor/UI_MapExtension.h"

namespace {

// Five rows of grass with one of each object, for as long as no level's map is shipped.
std::string FixtureMap()
{
    const std::map<std::pair<int, int>, std::vector<std::string>> objects = {
        {{1, 2}, {"foodTime", "5400"}}, {{2, 2}, {"enemy", "Scouts", "3", "plain"}},
        {{2, 4}, {"foodDouble"}},       {{3, 3}, {"food1"}},
        {{4, 1}, {"diamond", "50"}},    {{4, 3}, {"iron", "20"}},
        {{5, 4}, {"miracle_1"}},
    };
    std::vector<MapArea> areas;
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= (row % 2 != 0 ? 5 : 4); ++column) {
            MapArea area{.row = row, .column = column, .picture = row == 3 && column == 5 ? "lake1" : "grass1"};
            area.fields = {"0", "", "", ""};
            if (const auto found = objects.find({row, column}); found != objects.end())
                area.fields.insert(area.fields.end(), found->second.begin(), found->second.end());
            area.fields.resize(std::max<size_t>(area.fields.size(), 5));
            area.tag = area.fields[4];
            areas.push_back(std::move(area));
        }
    return MapText::Write("1", areas);
}

} // namespace

TOUR(MapEditor)
{
    const std::filesystem::path file = tour.options.data / "war1.txt";
    tour.options.scene = "MapEditor";
    const std::string language(NameOf(LocalizationManager::Instance().CurrentLanguage().value_or(Language::EN)));
    tour.options.beforeScene = [file, language] {
        Files::Write(file, Resources::ReadText(MapText::PathOf(1)).value_or(FixtureMap()));
        PrepareMapEditor({.file = file, .language = language});
    };
    tour.Restart();
    tour.Show("map-editor");

    // The first area without an object, off the bottom row, has an enemy camp put on it, of the longest group name
    // that the shipped maps have.
    std::string free;
    for (const Ref<UI_MapArea>& cell : MapExtension::Ins().ui->Cells())
        if (cell->CurRow > 1 && std::ranges::count(cell->GetNode().name, '-') == 2)
            free = cell->GetNode().name;
    tour.Reveal(free);
    tour.Tap(free);
    for (const auto& [input, text] :
         {std::pair{"enemyGroup_if", "Stonethrowers"}, {"enemyLv_if", "5"}, {"enemyBattleScene_if", "forest"}}) {
        tour.Tap(input);
        tour.Type(text);
    }
    tour.Tap("addEnemy_btn");
    tour.Frames(2);
    tour.Show("map-editor-enemy");

    // A file that the reader refuses, which the editor says in its own words before it starts an empty grid.
    tour.options.beforeScene = [file, language] {
        Files::Write(file, MapText::Write("1", {}) + "0,1,1,grass1,,,,,1\n0,2,1,grass1,\n0,1,1,grass2,\n");
        PrepareMapEditor({.file = file, .language = language});
    };
    tour.Restart();
    tour.Show("map-editor-refused");
}
