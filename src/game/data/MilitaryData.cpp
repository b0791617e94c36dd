/*
 * Stores the formation presets and checks the soldier tables of the record. Preset maps a group
 * number to its text for both saving and loading.
 */
#include "game/data/MilitaryData.h"

#include "game/battle/SoldierGroup.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"

void MilitaryData::RecordFields(FieldList& fields)
{
    FIELDS(preFormation1Config, preFormation2Config, preFormation3Config, soldierLevelDict, soldierTypeEpochDict);
}

void MilitaryData::Validate() const
{
    for (const auto& [id, level] : soldierLevelDict)
        Require(level >= 0, "soldierLevelDict");
    // The upper bound comes from epochConfig, so the epoch table must be read before this record
    // is validated.
    for (const auto& [type, epoch] : soldierTypeEpochDict)
        RequireWithin(epoch, 0, std::ssize(ConfigManager::Instance().epochConfig), "soldierTypeEpochDict");
}

std::string* MilitaryData::Preset(int group)
{
    switch (group) {
    case 1: return &preFormation1Config;
    case 2: return &preFormation2Config;
    case 3: return &preFormation3Config;
    default: return nullptr;
    }
}

void MilitaryData::SaveFormationConfig(int group, std::string formationConfig)
{
    // An unknown group changes no preset, though the record is still saved.
    if (std::string* preset = Preset(group))
        *preset = std::move(formationConfig);
    GameManager::Save();
}

void MilitaryData::LoadFormationConfig()
{
    // Preset answers null for group 4, which ends the loop. An empty preset is passed over without
    // looking up its node.
    for (int group = 1; const std::string* preset = Preset(group); ++group)
        if (!preset->empty())
            Node::FindActive(fmt::format("Group{}", group))->Get<SoldierGroup>()->LoadSaveData(*preset, group);
}
