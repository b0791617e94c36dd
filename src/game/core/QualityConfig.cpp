/*
 * Decides low quality from the device, and on Android also from a marker file whose presence alone
 * counts.
 */
#include "game/core/QualityConfig.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

bool QualityConfig::isLowQuality(std::string_view device_model) const
{
    // The model is not looked at here. With LowMemory at 2048, a device of 2047 megabytes is low
    // and one of 2048 is not.
    if (Device::IsAndroid())
        return SyncLowQualitySwitch() || Device::MemoryMegabytes() < LowMemory;
    return std::ranges::find(lowQualityDevices, device_model) != lowQualityDevices.end();
}

void QualityConfig::SwitchLowQuality()
{
    if (!SyncLowQualitySwitch())
        Files::Write(LQS_Path(), "");
}

bool QualityConfig::SyncLowQualitySwitch()
{
    return Files::Exists(LQS_Path());
}

std::filesystem::path QualityConfig::LQS_Path()
{
    return Files::DataFolder() / "LowQuality.mark";
}
