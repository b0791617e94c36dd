#pragma once

#include <filesystem>
#include <string>

// What the developer asked the map editor for: a map text to edit, and the grid to start when there is none yet.
struct MapEditorRequest {
    std::filesystem::path file;
    int rows = 11, columns = 6, mapType = 1;
    // The member name of the language that it speaks.
    std::string language = "EN";
};

// The keys through which the start-up hands the request to the editor scene.
namespace MapEditorKeys {
// 0 starts a new grid, anything else loads "mapStr".
inline constexpr const char* handleType = "handleType";
inline constexpr const char* row = "row";
inline constexpr const char* column = "column";
inline constexpr const char* mapStr = "mapStr";
inline constexpr const char* mapType = "mapType";
// Where Save writes.
inline constexpr const char* mapFile = "mapFile";
inline constexpr const char* language = "language";
} // namespace MapEditorKeys

// Fills the keys: a file that exists is loaded in the picture folder that it names, else a new grid is made of
// `mapType`. Throws FileError when it cannot be read.
void PrepareMapEditor(const MapEditorRequest& request);
