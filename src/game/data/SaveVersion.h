#pragma once

#include "game/data/SaveJsonData.h"

// The version of the format in which the other records were written.
class SaveVersion : public SaveJsonData {
public:
    static constexpr std::string_view fileName = "SaveVersion.json";

    std::string_view GetFileName() const override { return fileName; }

    // Three numbers joined by points.
    std::string saveDataVersion;

private:
    void RecordFields(FieldList& fields) override { FIELDS(saveDataVersion); }
    void SetDefaults() override { saveDataVersion = "0.0.0"; }
};
