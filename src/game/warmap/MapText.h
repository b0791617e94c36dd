#pragma once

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

// The map of one war level, read from "Config/War/war" and the level's number.
class MapText {
public:
    static std::string PathOf(int level);
    // Throws DataError, with the file and line, when the text is missing or breaks a rule of the format.
    static MapText Load(int level);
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
