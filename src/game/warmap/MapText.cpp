/*
 * Reads a war map's comma-separated text into checked areas and writes such text back. Parse skips
 * the header and blank lines and hands each other line to ReadArea, which checks it field by field
 * and throws a MapTextError at the first broken rule. Parse itself keeps the rules that span
 * lines: the first area names the picture folder, and no position comes twice. The raw text stays
 * beside the areas, and Digest hashes that text rather than the areas.
 */
#include "game/warmap/MapText.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "game/core/MD5Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

// Fields count from 0, so 5 reach the object tag in field 4, and 9 reach the picture folder in
// field 8.
constexpr size_t headerLines = 2, leastFields = 5, firstLineFields = 9;

std::string WithoutReturns(std::string_view line)
{
    // With "\r\n" line ends the return would stick to the last field, and "food1\r" would be no
    // known object.
    std::string kept(line);
    std::erase(kept, '\r');
    return kept;
}

bool IsCarrotTag(std::string_view tag)
{
    return tag == "food1" || tag == "food2" || tag == "food3";
}

// The fields that a line of this tag needs, or 0 for a tag that names nothing.
size_t FieldsNeeded(std::string_view tag)
{
    // An empty tag is valid: the area has a picture but no object on it.
    if (tag.empty() || IsCarrotTag(tag) || tag == "foodDouble" || IsMiracleTag(tag))
        return leastFields;
    if (tag == "foodTime" || tag == "diamond" || tag == "iron")
        return 6;
    if (tag == "enemy")
        return 8;
    return 0;
}

// Keeps only a reference to the file name, so a reader must not outlive the string it was given.
class LineReader {
public:
    LineReader(const std::string& file, int line) : file(file), line(line) {}

    [[noreturn]] void Fail(MapFault fault, std::vector<std::string> values, std::string_view says) const
    {
        throw MapTextError(file, line + 1, fault, std::move(values), says);
    }
    int Number(std::string_view text, MapFault fault, std::string_view what, int least) const
    {
        const auto number = ParseNumber<int>(Trim(text));
        if (!number || *number < least)
            Fail(fault, {std::to_string(least), std::string(text)},
                 fmt::format("the {} must be a whole number of at least {}, not \"{}\"", what, least, text));
        return *number;
    }

private:
    const std::string& file;
    int line;
};

MapArea ReadArea(std::string_view text, int line, const std::string& file)
{
    const LineReader reader(file, line);
    // Still counted from 0, unlike the line of a MapTextError.
    MapArea area{.line = line};
    for (const std::string_view field : Split(text, ','))
        area.fields.emplace_back(field);
    // Must come before fields 1 to 4 are read, just as the count for the tag comes before field 5
    // and beyond.
    if (area.fields.size() < leastFields)
        reader.Fail(MapFault::FewFields, {std::to_string(leastFields)},
                    fmt::format("an area needs at least {} fields", leastFields));
    area.row = reader.Number(area.fields[1], MapFault::Row, "row", 1);
    area.column = reader.Number(area.fields[2], MapFault::Column, "column", 1);
    area.picture = area.fields[3];
    area.tag = area.fields[4];
    if (area.picture.empty())
        reader.Fail(MapFault::NoPicture, {}, "the area has no picture");

    const size_t needed = FieldsNeeded(area.tag);
    if (needed == 0)
        reader.Fail(MapFault::UnknownObject, {area.tag}, fmt::format("\"{}\" is not an object", area.tag));
    if (area.fields.size() < needed)
        reader.Fail(MapFault::ObjectFields, {area.tag, std::to_string(needed)},
                    fmt::format("\"{}\" needs at least {} fields", area.tag, needed));
    // Only checked: the amount stays as text in the fields. 0 is allowed.
    if (area.tag == "foodTime" || area.tag == "diamond" || area.tag == "iron")
        reader.Number(area.fields[5], MapFault::Amount, "amount", 0);
    if (IsMiracleTag(area.tag) && MiracleIdOf(area.tag) < 1)
        reader.Fail(MapFault::NoMiracleId, {area.tag},
                    fmt::format("the miracle \"{}\" has no id after \"_\"", area.tag));
    // The "-" separates the stored parts, so neither the group nor the scene may hold one. The
    // scene may be empty, the group may not.
    if (area.tag == "enemy") {
        // A camp is stored as "group-level-scene".
        if (area.fields[5].empty() || area.fields[5].find('-') != std::string::npos)
            reader.Fail(MapFault::EnemyGroup, {area.fields[5]}, "an enemy group needs a name without \"-\"");
        reader.Number(area.fields[6], MapFault::EnemyLevel, "enemy level", 1);
        if (area.fields[7].find('-') != std::string::npos)
            reader.Fail(MapFault::BattleScene, {area.fields[7]}, "a battle scene's name holds no \"-\"");
    }
    return area;
}

} // namespace

// The base class is built before the members, so the message still reads the file name before it
// is moved away.
MapTextError::MapTextError(std::string file, int line, MapFault fault, std::vector<std::string> values,
                           std::string_view says)
    : DataError(line > 0 ? fmt::format("{}:{}: {}", file, line, says) : fmt::format("{}: {}", file, says)),
      file(std::move(file)), line(line), fault(fault), values(std::move(values))
{
}

// The view points into this area's own string and lasts only as long as that string is unchanged.
std::string_view MapArea::Field(size_t index) const
{
    return index < fields.size() ? std::string_view(fields[index]) : std::string_view();
}

std::string MapArea::Key() const
{
    return fmt::format("{}-{}", row, column);
}

bool IsMiracleTag(std::string_view tag)
{
    return tag.find("miracle") != std::string_view::npos;
}

int MiracleIdOf(std::string_view tag)
{
    // The id is whatever follows the first underscore: "miracle_12" gives 12 and "miracle" gives
    // 0, which ReadArea refuses.
    const size_t underscore = tag.find('_');
    if (!IsMiracleTag(tag) || underscore == std::string_view::npos)
        return 0;
    return ParseNumber<int>(tag.substr(underscore + 1)).value_or(0);
}

std::string MapText::PathOf(int level)
{
    return fmt::format("Config/War/war{}", level);
}

MapText MapText::Load(int level)
{
    const std::string path = PathOf(level);
    std::optional<std::string> text = Resources::ReadText(path);
    if (!text)
        throw DataError(fmt::format("{}: there is no such map", path));
    return Parse(std::move(*text), path);
}

MapText MapText::Parse(std::string text, const std::string& file)
{
    MapText map;
    map.text = std::move(text);
    // The lines are views into the map's own text, so the text is moved there first and must not
    // change while they are in use.
    const std::vector<std::string_view> lines = Split(map.text, '\n');
    // Headers followed by nothing but blank lines pass here and fail below, when no area was
    // found.
    if (lines.size() <= headerLines)
        throw MapTextError(file, 0, MapFault::TooShort, {}, "a map needs two header lines and at least one area");

    std::set<std::pair<int, int>> seen;
    for (size_t index = headerLines; index < lines.size(); ++index) {
        const std::string line = WithoutReturns(lines[index]);
        // The index still counts blank lines, so later errors name the right line.
        if (Trim(line).empty())
            continue;
        MapArea area = ReadArea(line, int(index), file);
        if (map.areas.empty()) {
            if (area.fields.size() < firstLineFields)
                LineReader(file, int(index))
                    .Fail(MapFault::NoFolder, {std::to_string(firstLineFields - 1)},
                          fmt::format("the first area names the map's pictures in field {}", firstLineFields - 1));
            map.mapType = area.fields[8];
        }
        if (!seen.emplace(area.row, area.column).second)
            LineReader(file, int(index))
                .Fail(MapFault::Twice, {area.Key()}, fmt::format("the area {} is given twice", area.Key()));
        // The highest numbers used, not a count: a single area at row 7, column 3 gives 7 rows and
        // 3 columns.
        map.totalRows = std::max(map.totalRows, area.row);
        map.totalColumns = std::max(map.totalColumns, area.column);
        map.areas.push_back(std::move(area));
    }
    if (map.areas.empty())
        throw MapTextError(file, 0, MapFault::NoAreas, {}, "the map has no areas");
    return map;
}

std::string MapText::Write(std::string_view mapType, const std::vector<MapArea>& areas)
{
    std::string text = "id,row,column,picture,object,value,level,scene,pictures\n"
                       "running number,from 1 at the bottom,from 1 at the left,in the map's folder,"
                       "food1-3 foodTime foodDouble diamond iron enemy miracle_id,amount or group,enemy level,"
                       "battle scene,the map's folder\n";
    int id = 0;
    for (const MapArea& area : areas) {
        // The members replace fields 1 to 4, while the object's values come from the copied
        // fields; a change to an amount or a camp must therefore be made in the fields.
        std::vector<std::string> fields = area.fields;
        fields.resize(std::max<size_t>(fields.size(), leastFields));
        fields[0] = std::to_string(++id);
        fields[1] = std::to_string(area.row);
        fields[2] = std::to_string(area.column);
        fields[3] = area.picture;
        fields[4] = area.tag;
        // Parse takes the folder from the first area alone. A short first line is filled up with
        // empty fields to reach field 8.
        if (id == 1) {
            fields.resize(std::max<size_t>(fields.size(), firstLineFields));
            fields[8] = mapType;
        }
        text += fmt::format("{}\n", fmt::join(fields, ","));
    }
    return text;
}

std::string MapText::Digest() const
{
    // Header lines, blank lines and returns count too, so a change that leaves every area the same
    // still alters the digest.
    return MD5Utils::GetMD5FromContent(text);
}

int MapText::CountTag(std::string_view tag) const
{
    // Whole tags only; an empty tag counts the areas without an object.
    return int(std::ranges::count(areas, tag, &MapArea::tag));
}

int MapText::CountTagContaining(std::string_view part) const
{
    // "food" counts food1, foodTime and foodDouble alike.
    return int(
        std::ranges::count_if(areas, [part](const MapArea& area) { return area.tag.find(part) != std::string::npos; }));
}

const MapArea* MapText::Find(int row, int column) const
{
    // Parse admits a position once, so the first match is the only one. The pointer leads into the
    // list of areas and is lost when that list grows or the map goes.
    const auto found =
        std::ranges::find_if(areas, [&](const MapArea& area) { return area.row == row && area.column == column; });
    return found == areas.end() ? nullptr : &*found;
}
