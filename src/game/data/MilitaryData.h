#pragma once

#include "game/data/SaveJsonData.h"

// The roster of soldiers.
class MilitaryData : public SaveRecord<MilitaryData> {
public:
    static constexpr std::string_view fileName = "MilitaryData.json";

    void Validate() const override;

    // The groups are 1 to 3. Saves.
    void SaveFormationConfig(int group, std::string formationConfig);
    // Hands each preset to the scene's "Group1", "Group2" or "Group3".
    void LoadFormationConfig();

    // "column,row,type#" for each soldier.
    std::string preFormation1Config, preFormation2Config, preFormation3Config;
    // By soldier id.
    OrderedMap<std::string, int> soldierLevelDict;
    // From the military type, "1" to "4", to the epoch whose soldiers it fields.
    OrderedMap<std::string, int> soldierTypeEpochDict;

private:
    void RecordFields(FieldList& fields) override;
    std::string* Preset(int group);
};
