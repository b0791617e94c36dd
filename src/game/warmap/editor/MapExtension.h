#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"
#include "game/data/Config.h"
#include "game/warmap/WarConfig.h"

class UI_MapExtension;

// The map editor's state: what it edits and how the map is laid out. One lives in the editor's scene.
class MapExtension : public Component {
public:
    // The one in the scene, found on first use.
    static MapExtension& Ins();

    void Fields(FieldList& fields) override;

    // The picture of a miracle by its id, or none when the id is not configured.
    const Equipment* FindMiracle(int id) const;
    // The names of the pictures in the map's folder, in the order listed.
    std::vector<std::string> AreaPictures() const;
    // Writes the cells as the map text of the file that the editor was started on. Throws FileError.
    void Save() const;

    DataAsset<WarConfig> warConfig;
    DataAsset<::Config> config;
    Ref<UI_MapExtension> ui;

    // The folder of the area pictures below "Sprites/War/".
    int MapType = 1;
    // 0: a new grid; otherwise the map text handed over is loaded.
    int HandleType = 0;
    // Carrots added in this run.
    int CurFoodCount = 0;
    std::string mapFile;

protected:
    void OnCreate() override;
};
