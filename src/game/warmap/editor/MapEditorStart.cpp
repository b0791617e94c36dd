#include "game/warmap/editor/MapEditorStart.h"

#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"

void PrepareMapEditor(const MapEditorRequest& request)
{
    KeyStore::DeleteAll();
    const bool load = Files::Exists(request.file);
    KeyStore::SetInt(MapEditorKeys::handleType, load ? 1 : 0);
    KeyStore::SetInt(MapEditorKeys::row, request.rows);
    KeyStore::SetInt(MapEditorKeys::column, request.columns);
    KeyStore::SetInt(MapEditorKeys::mapType, request.mapType);
    KeyStore::SetString(MapEditorKeys::mapStr, load ? Files::Read(request.file) : "");
    KeyStore::SetString(MapEditorKeys::mapFile, request.file.string());
}
