#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>
#include <vector>

// One area of a war map: a line below the two header lines of its map text, whose fields are separated by commas.
// 0 is not read, then come row, column, picture, object tag and the object's values; line 2 also names the picture
// folder of the whole map in field 8.
struct MapArea {
    // The field, or "" when the line is shorter.
    std::string_view Field(size_t index) const;
    // "row-column".
    std::string Key() const;

    int line = 0;
    int row = 0, column = 0;
    std::string picture, tag;
    std::vector<std::string> fields;
};

// A rule of the format that a map text breaks.
enum class MapFault {
    TooShort,
    NoAreas,
    FewFields,
    Row,
    Column,
    Amount,
    EnemyLevel,
    NoPicture,
    UnknownObject,
    ObjectFields,
    NoMiracleId,
    EnemyGroup,
    BattleScene,
    NoFolder,
    Twice
};

// Why a map text cannot be read. Its message, with the file and line, is in English for the developers' logs; a screen
// says the fault in its own words, which `values` fill in.
class MapTextError : public DataError {
public:
    MapTextError(std::string file, int line, MapFault fault, std::vector<std::string> values, std::string_view says);

    std::string file;
    // The line from 1, or 0 when the fault lies in the whole text.
    int line;
    MapFault fault;
    std::vector<std::string> values;
};

// The map of one war level, read from "Config/War/war" and the level's number.
class MapText {
public:
    static std::string PathOf(int level);
    // Throws DataError, with the file and line, when the text is missing or breaks a rule of the format.
    static MapText Load(int level);
    // Throws MapTextError when the text breaks a rule of the format.
    static MapText Parse(std::string text, const std::string& file);
    // A map text that Parse reads back: two header lines, then a line for each area.
    static std::string Write(std::string_view mapType, const std::vector<MapArea>& areas);

    // The digest of the text, which a save compares to see whether the level's map has changed.
    std::string Digest() const;
    int CountTag(std::string_view tag) const;
    int CountTagContaining(std::string_view part) const;
    const MapArea* Find(int row, int column) const;

    std::string text;
    std::string mapType;
    // In the order of the lines.
    std::vector<MapArea> areas;
    int totalRows = 0, totalColumns = 0;
};

// The miracle id of a tag such as "miracle_12", or 0.
int MiracleIdOf(std::string_view tag);
bool IsMiracleTag(std::string_view tag);
