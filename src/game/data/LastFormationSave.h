#pragma once

#include "game/data/SaveJsonData.h"

struct LastFromationData {
    void Fields(FieldList& fields) { FIELDS(saveEcoph, poplation, groupSerializeData); }

    // The epoch in which it was saved, or -1 when there is no formation.
    int saveEcoph = 0;
    int poplation = 0;
    // The JSON of a GroupSerializeData.
    std::string groupSerializeData;
};

// The formation of the last campaign battle won. GameManager::Save does not write it.
class LastFormationSave : public SaveRecord<LastFormationSave> {
public:
    static constexpr std::string_view fileName = "LastFormation.json";

    LastFromationData formationData;

private:
    void RecordFields(FieldList& fields) override { FIELDS(formationData); }
    void SetDefaults() override { formationData.saveEcoph = -1; }
};
