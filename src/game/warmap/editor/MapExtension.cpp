/*
 * Keeps the state of the map editor's scene and writes the edited map back to its file. OnCreate
 * takes over the request that PrepareMapEditor left in the KeyStore. The folder number read there
 * decides which pictures AreaPictures offers and which number Save writes.
 */
#include "game/warmap/editor/MapExtension.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/World.h"
#include "game/core/LocalizationManager.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapEditorStart.h"
#include "game/warmap/editor/UI_MapArea.h"
#include "game/warmap/editor/UI_MapExtension.h"

#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(MapExtension);

// Searches the scene's roots only while the shared slot is empty, and throws std::logic_error when
// they hold no editor.
MapExtension& MapExtension::Ins()
{
    Ref<MapExtension>& found = Service<Ref<MapExtension>>();
    if (!found)
        found = World::Current().Roots().GetInChildren<MapExtension>();
    if (!found)
        throw std::logic_error("the scene has no map editor");
    return *found;
}

void MapExtension::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(warConfig, config, ui);
}

void MapExtension::OnCreate()
{
    MapType = KeyStore::GetInt(MapEditorKeys::mapType, 1);
    HandleType = KeyStore::GetInt(MapEditorKeys::handleType, 0);
    mapFile = KeyStore::GetString(MapEditorKeys::mapFile);
    // The editor plays no game, so it has no player's language but the one it was asked for.
    LocalizationManager::Instance().Init();
    // A stored name that matches no Language falls back to English.
    LocalizationManager::Instance().SpeakWithoutRecord(
        ParseEnum<Language>(KeyStore::GetString(MapEditorKeys::language)).value_or(Language::EN));
    // The keys only carry the start-up's request into this scene.
    Application::OnQuit().Add(this, [] { KeyStore::DeleteAll(); });
}

// Ids count from 1, so id 1 is entry 0; with 30 entries, 0 and 31 both give null.
const Equipment* MapExtension::FindMiracle(int id) const
{
    return id >= 1 && id <= int(config->Equipments.size()) ? &config->Equipments[size_t(id - 1)] : nullptr;
}

std::vector<std::string> MapExtension::AreaPictures() const
{
    const std::string folder = fmt::format("Sprites/War/{}", MapType);
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(folder, ".png")) {
        // Cuts off the folder and its slash: "Sprites/War/1/grass.png" leaves "grass.png". A name
        // that still has a slash lies in a subfolder and is skipped.
        const std::string_view name = std::string_view(path).substr(folder.size() + 1);
        if (name.find('/') != std::string_view::npos)
            continue;
        if (const std::string_view picture = name.substr(0, name.find('.')); FitsInName(picture))
            names.emplace_back(picture);
        else
            Log::Warning("{}/{} is left out: an area's picture has no \"-\" or \",\" in its name", folder, picture);
    }
    return names;
}

void MapExtension::Save() const
{
    std::vector<MapArea> areas;
    for (const Ref<UI_MapArea>& cell : ui->Cells())
        areas.push_back(cell->ToMapArea());
    // Row by row from the bottom, as the shipped maps are written.
    std::ranges::sort(areas, {}, [](const MapArea& area) { return std::pair(area.row, area.column); });
    // The folder number goes into the text because PrepareMapEditor reads it back to open the map
    // with the same pictures.
    Files::Write(mapFile, MapText::Write(std::to_string(MapType), areas));
}
