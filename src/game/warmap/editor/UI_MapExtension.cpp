/*
 * Builds the editor's grid when the screen is first enabled, either from the map text in the key
 * store or as a new grid, and then runs the cell panel, the messages and saving. Both ways of
 * building go through AddCell and end with SizeContent. A map text that is refused still leads to
 * a new grid, but sets fileRefused, which blocks Save from then on. The cells under content are
 * the only list of areas, and Cells collects them when asked.
 */
#include "game/warmap/editor/UI_MapExtension.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapEditorStart.h"
#include "game/warmap/editor/MapExtension.h"
#include "game/warmap/editor/UI_AreaChoose.h"
#include "game/warmap/editor/UI_MapArea.h"

#include <algorithm>

REGISTER_COMPONENT(UI_MapExtension);

namespace {

// The values that a line's object carries in a cell's name: its tag and the fields after it.
std::vector<std::string> ValuesOf(const MapArea& line, SelectType type)
{
    // The tag is field 4, so the values after it start at 5. An enemy needs four values and takes
    // fields 5, 6 and 7; a diamond needs two and takes field 5; a carrot needs its tag alone.
    std::vector<std::string> values{line.tag};
    for (size_t field = 5; values.size() < ValueCountOf(type); ++field)
        values.emplace_back(line.Field(field));
    return values;
}

// Where in the file a fault lies, as the editor shows it: "file:line: what", or "file: what" for the whole text.
std::string Located(std::string_view file, int line, std::string_view what)
{
    // Line numbers start at 1 here; zero or less stands for a fault of the whole text.
    return line > 0 ? fmt::format("{}:{}: {}", file, line, what) : fmt::format("{}: {}", file, what);
}

// The reader says a fault in English for the logs; the editor says it in its own language.
std::string Described(const MapTextError& error)
{
    // A fault that carries fewer values than its sentence has places for gets empty text there,
    // not a read past the end.
    const auto value = [&error](size_t index) { return index < error.values.size() ? error.values[index] : ""; };
    switch (error.fault) {
    case MapFault::TooShort: return Word("Editor.Map.TooShort");
    case MapFault::NoAreas: return Word("Editor.Map.NoAreas");
    case MapFault::FewFields: return Word("Editor.Map.FewFields", value(0));
    case MapFault::Row: return Word("Editor.Map.Row", value(0), value(1));
    case MapFault::Column: return Word("Editor.Map.Column", value(0), value(1));
    case MapFault::Amount: return Word("Editor.Map.Amount", value(0), value(1));
    case MapFault::EnemyLevel: return Word("Editor.Map.EnemyLevel", value(0), value(1));
    case MapFault::NoPicture: return Word("Editor.Map.NoPicture");
    case MapFault::UnknownObject: return Word("Editor.UnknownObject", value(0));
    case MapFault::ObjectFields: return Word("Editor.Map.ObjectFields", value(0), value(1));
    case MapFault::NoMiracleId: return Word("Editor.Map.NoMiracleId", value(0));
    case MapFault::EnemyGroup: return Word("Editor.Map.EnemyGroup", value(0));
    case MapFault::BattleScene: return Word("Editor.Map.BattleScene", value(0));
    case MapFault::NoFolder: return Word("Editor.Map.NoFolder", value(0));
    case MapFault::Twice: return Word("Editor.Map.Twice", value(0));
    }
    // Reached by a fault that has no case above; the reader's own English text is then shown.
    return error.what();
}

} // namespace

void UI_MapExtension::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(choosePanel, areaChoose, map, content, save_btn, message_txt);
    REQUIRED_FIELDS(area, newAreaName, fallbackAreaName);
}

void UI_MapExtension::OnCreate()
{
    save_btn->onClick.Set(this, [this] { Save(); });
    choosePanel->SetActive(false);
}

void UI_MapExtension::OnEnable()
{
    // The flag is set before the grid is built, so enabling the screen again does not lay a second
    // set of cells over the first.
    if (!std::exchange(generated, true))
        GenerateMap();
}

void UI_MapExtension::GenerateMap()
{
    const MapExtension& editor = MapExtension::Ins();
    // HandleType 0 goes straight to a new grid; any other value first tries the text handed over.
    if (editor.HandleType != 0) {
        try {
            if (LoadMap(MapText::Parse(KeyStore::GetString(MapEditorKeys::mapStr), editor.mapFile)))
                return;
        } catch (const MapTextError& error) {
            Log::Warning("{}", error.what());
            Tell(Located(error.file, error.line, Described(error)));
        }
        // Reached both when the text cannot be parsed and when LoadMap refuses it. The grid that
        // follows is not the file's content, so Save must not write it there.
        fileRefused = true;
    }
    NewGrid();
}

void UI_MapExtension::NewGrid()
{
    const MapExtension& editor = MapExtension::Ins();
    const int rows = KeyStore::GetInt(MapEditorKeys::row), columns = KeyStore::GetInt(MapEditorKeys::column);
    std::string name = newAreaName;
    // Checked once, before any cell exists, so that the whole grid gets the same picture. The
    // fallback name is used without a check; a cell shows its placeholder if that picture is
    // missing.
    if (const std::vector<std::string> pictures = editor.AreaPictures();
        std::ranges::find(pictures, name) == pictures.end()) {
        Log::Warning("Sprites/War/{} has no picture \"{}\", so the new areas are {}", editor.MapType, name,
                     fallbackAreaName);
        name = fallbackAreaName;
    }
    // Even rows are one cell shorter than odd ones: 3 rows of 5 columns give 5, 4 and 5 cells, 14
    // in all.
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= (row % 2 != 0 ? columns : columns - 1); ++column)
            AddCell(row, column, name);
    SizeContent(rows, columns);
}

// Works in two passes: the lines are all checked first, and cells are added only after that. This
// is how a refusal leaves no cell behind for the new grid to collide with.
bool UI_MapExtension::LoadMap(const MapText& map)
{
    MapExtension& editor = MapExtension::Ins();
    const auto refuse = [&](const MapArea& line, std::string_view what) {
        Tell(Located(editor.mapFile, line.line + 1, what));
        return false;
    };
    // The folder number belongs to no single area, so a fault in it is reported at the first
    // area's line.
    const std::optional<int> mapType = ParseNumber<int>(Trim(map.mapType));
    if (!mapType)
        return refuse(map.areas.front(), Word("Editor.FolderNotNumber", map.mapType));
    for (const MapArea& line : map.areas) {
        const std::optional<SelectType> type = SelectTypeOfTag(line.tag);
        if (!type)
            return refuse(line, Word("Editor.UnknownObject", line.tag));
        // The picture becomes part of the cell's name and of a sprite path, so a "-" or a slash in
        // it would break one or the other.
        if (!FitsInName(line.picture))
            return refuse(line, Word("Editor.NoPlainPicture", line.picture));
        if (type == SelectType::Miracle && !editor.FindMiracle(MiracleIdOf(line.tag)))
            return refuse(line, Word("Editor.NoSuchMiracle", MiracleIdOf(line.tag)));
    }

    // The start-up chose the folder from this same text; the running editor keeps the folder it started with.
    if (*mapType != editor.MapType)
        Log::Warning("{} names the picture folder {}, but the editor shows and saves folder {}", editor.mapFile,
                     *mapType, editor.MapType);
    // The file's own number is stored even when it differs from the folder in use; editor.MapType
    // stays as it is.
    KeyStore::SetInt(MapEditorKeys::mapType, *mapType);
    for (const MapArea& line : map.areas) {
        UI_MapArea& cell = AddCell(line.row, line.column, line.picture);
        // Reading the value without a test relies on the first pass, which has refused tags of no
        // known kind.
        const SelectType type = *SelectTypeOfTag(line.tag);
        // A bare cell must skip SetName: as Area it would take the first value, here the empty
        // tag, for the picture's name and wipe the picture from the cell's name.
        if (type == SelectType::Area)
            continue;
        const std::vector<std::string> values = ValuesOf(line, type);
        // AddCell has just given the cell a name of three parts, so SetName appends the values.
        cell.Mark(type, values);
        cell.SetName(type, values);
    }
    SizeContent(map.totalRows, map.totalColumns);
    return true;
}

UI_MapArea& UI_MapExtension::AddCell(int row, int column, const std::string& areaName)
{
    UI_MapArea& cell = area.Instantiate<UI_MapArea>(content.Get());
    Node& node = cell.GetNode();
    // SetName and ToMapArea depend on this layout. The picture must contain no "-", or the cell
    // would look occupied from the start.
    node.name = fmt::format("{}-{}-{}", row, column, areaName);
    // Putting each new cell first makes the order of the children the reverse of the order in
    // which they were added.
    node.SetSiblingIndex(0);
    node.SetAnchoredPosition(AreaPosition(*MapExtension::Ins().warConfig, {row, column}));
    cell.Refresh(row, column, areaName);
    return cell;
}

void UI_MapExtension::SizeContent(int rows, int columns)
{
    const WarConfig& layout = *MapExtension::Ins().warConfig;
    content->SetAnchoredPosition({0, 0});
    // Leaves room for five more columns and rows than the map has: 10 columns give a width of 15
    // times area_weight, and 8 rows a height of 13 times area_height on top of content_initHeight.
    content->SetSize(
        {layout.area_weight * float(columns + 5), layout.content_initHeight + layout.area_height * float(rows + 5)});
}

void UI_MapExtension::ShowChoosePanel(UI_MapArea& cell, int row, int column)
{
    // The panel is shown and filled before FitMap, which takes the panel's height as the room to
    // keep free.
    choosePanel->SetActive(true);
    areaChoose->Refresh(cell, row, column);
    FitMap(&cell);
}

void UI_MapExtension::HideChoosePanel()
{
    choosePanel->SetActive(false);
    FitMap(nullptr);
}

void UI_MapExtension::FitMap(const UI_MapArea* cell)
{
    Node& view = map->GetNode();
    // Only the lower edge moves: up by the panel's height while a cell is edited, and back to 0
    // for null. The left offset and the upper corner keep their values.
    view.SetOffsets({view.OffsetMin().x, cell ? choosePanel->Size().y : 0}, view.OffsetMax());
    // Comes after the resize, so that the cell is brought into the part of the map that is left
    // visible.
    if (cell)
        map->Reveal(cell->GetNode());
}

std::vector<Ref<UI_MapArea>> UI_MapExtension::Cells() const
{
    // Gathered from the scene on each call, so there is no second list to keep in step with the
    // cells.
    return content->GetAllInChildren<UI_MapArea>();
}

void UI_MapExtension::Tell(const std::string& message)
{
    Log::Info("{}", message);
    // Replaces the message before it; the log keeps the earlier ones.
    message_txt->SetText(message);
}

void UI_MapExtension::Save()
{
    // The refusal lasts as long as this screen, since nothing sets the flag back.
    if (fileRefused) {
        Tell(Word("Editor.NotSaved", MapExtension::Ins().mapFile));
        return;
    }
    try {
        MapExtension::Ins().Save();
        // Reached only if saving threw nothing. A FileError leads to the other message, and the
        // editor stays open with its cells, so saving can be tried again.
        Tell(Word("Editor.Saved", MapExtension::Ins().mapFile));
    } catch (const FileError& error) {
        // The system's reason is in English, for the log.
        Log::Warning("{}", error.what());
        Tell(Word("Editor.NotWritten", MapExtension::Ins().mapFile));
    }
}
