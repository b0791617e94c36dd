#include "game/warmap/editor/MapEditorStart.h"

#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "game/warmap/MapText.h"

namespace {

// The picture folder that a map text names, or none when the editor will refuse the text anyway.
std::optional<int> MapTypeOf(const std::string& text, const std::filesystem::path& file)
{
    try {
        return ParseNumber<int>(Trim(MapText::Parse(text, file.string()).mapType));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

void PrepareMapEditor(const MapEditorRequest& request)
{
    KeyStore::DeleteAll();
    const bool load = Files::Exists(request.file);
    const std::string text = load ? Files::Read(request.file) : "";
    KeyStore::SetInt(MapEditorKeys::handleType, load ? 1 : 0);
    KeyStore::SetInt(MapEditorKeys::row, request.rows);
    KeyStore::SetInt(MapEditorKeys::column, request.columns);
    // The editor takes its pictures from this folder from the start, so a loaded map is shown and saved in its own.
    KeyStore::SetInt(MapEditorKeys::mapType,
                     (load ? MapTypeOf(text, request.file) : std::nullopt).value_or(request.mapType));
    KeyStore::SetString(MapEditorKeys::mapStr, text);
    KeyStore::SetString(MapEditorKeys::mapFile, request.file.string());
    KeyStore::SetString(MapEditorKeys::language, request.language);
}
