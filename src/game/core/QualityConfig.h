#pragma once

#include "engine/base/Fields.h"

#include <filesystem>

// "Config/QualityConfig": which devices are too weak for animated images, shadows and the high frame rate.
struct QualityConfig {
    void Fields(FieldList& fields) { FIELDS(Enable, lowQualityDevices, LowMemory); }

    // Android goes by the marker file and the memory, every other system by the list of models.
    bool isLowQuality(std::string_view device_model) const;

    // These create the marker file, ask whether it is there, and name it.
    static void SwitchLowQuality();
    static bool SyncLowQualitySwitch();
    static std::filesystem::path LQS_Path();

    bool Enable = false;
    std::vector<std::string> lowQualityDevices;
    // In megabytes.
    int LowMemory = 2048;
};
