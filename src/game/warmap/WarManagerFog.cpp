/*
 * Places the avatar, records the areas it occupies and clears the clouds around it. Occupying an
 * area leads to UpdateAroundAreaShow, which compares the saved records with the clouds and
 * measures distances from Player->CurArea, so the avatar's area must be set first.
 */
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Area.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"

void WarManager::GeneratePlayer()
{
    const Ref<UI_War> panel = Panel();
    const Ref<Node> avatar = Templates::Instantiate("Prefabs/UI/UI_Player", panel->map_content.Get());
    // A saved area that cannot be parsed, such as one never set, falls back to row 1, column 2.
    const AreaKey start = AreaKey::Parse(WarData::Get().curArea).value_or(AreaKey{1, 2});
    avatar->SetLocalPosition({AreaPositionOf(start.row, start.column), 0});
    // Player has to be set before SetPlayerCurArea, which otherwise could not give it its area,
    // and IsAdjoinArea would then find nothing near.
    Player = avatar->Get<UI_Player>();
    SetPlayerCurArea(start.row, start.column);
    OccupyArea(start.row, start.column);
    // Over every area and cloud, and under the labels: they stay readable where the avatar stands beside them.
    if (labelLayer)
        avatar->SetSiblingIndex(labelLayer->SiblingIndex());
    else
        avatar->SetAsLastSibling();
}

void WarManager::SetPlayerCurArea(int row, int column)
{
    const Ref<Node> area = AreaAt(row, column);
    if (Player)
        Player->CurArea = area;
    WarData::Get().curArea = fmt::format("{}-{}", row, column);
    GameManager::Save();
}

void WarManager::OccupyArea(int row, int column)
{
    WarData& record = WarData::Get();
    const std::string key = fmt::format("{}-{}", row, column);
    bool* occupied = record.areaOccupyDict.Find(key);
    if (!occupied) {
        Log::Info("区域字典中没有当前区域");
        return;
    }
    if (!*occupied) {
        *occupied = true;
        if (const Ref<UI_War> panel = Panel())
            panel->UpdateOccupyInfo();
    }
    // Runs even if the area was occupied before: after a rebuild the clouds are new and have to be
    // matched to the record again.
    UpdateAroundAreaShow();
}

void WarManager::UpdateAroundAreaShow()
{
    WarData& record = WarData::Get();
    const auto cloudOf = [this](const std::string& key) -> Ref<Node> {
        const Ref<Node>* cloud = maskDict.Find(key);
        return cloud ? *cloud : nullptr;
    };
    // Areas uncovered earlier lose their clouds at once; only newly reached ones fade below.
    for (const auto& [key, shown] : record.areaShowDict)
        if (const Ref<Node> cloud = cloudOf(key); shown && cloud)
            cloud->SetActive(false);

    const float radius = warConfig.showRadius;
    for (const auto& [key, occupied] : record.areaOccupyDict) {
        bool* shown = record.areaShowDict.Find(key);
        const auto area = AreaKey::Parse(key);
        if (!shown || *shown || !area)
            continue;
        const Ref<Node> cloud = cloudOf(key);
        // An occupied area loses its cloud outright, while one that merely lies within the radius
        // fades. Its shown flag is set as the fade begins, so a rebuild in the middle of it hides
        // the cloud at once.
        if (occupied) {
            *shown = true;
            if (cloud)
                cloud->SetActive(false);
        } else if (IsAdjoinArea(area->row, area->column, radius)) {
            *shown = true;
            if (const Ref<UI_Mask> fading = cloud ? cloud->Get<UI_Mask>() : nullptr)
                fading->UpdateMaskImageShow(false);
        }
    }
}

// An area that has no cloud entry gives false here, although CloudCover reports 0 for it.
bool WarManager::UnlockMask(int row, int column) const
{
    const Ref<Node>* cloud = maskDict.Find(fmt::format("{}-{}", row, column));
    return cloud && *cloud && !(*cloud)->IsActive();
}
