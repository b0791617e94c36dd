/*
 * Answers what machine the game runs on out of one shared DeviceState, which asks the system for
 * model and memory when it is made; a setter then overwrites a single value for later calls.
 */
#include "engine/platform/Device.h"

#include "engine/base/Service.h"
#include "engine/base/Strings.h"

#include <fstream>
#include <unistd.h>

namespace {

std::string ReadModel()
{
    // Stays empty when the file cannot be opened, and then "PC" stands in.
    std::string name;
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), name);
    return Trim(name).empty() ? "PC" : std::string(Trim(name));
}

struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::string model = ReadModel();
    // Widened to 64 bits before the product: 4194304 pages of 4096 bytes make 17179869184, shifted
    // down to 16384.
    int memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
};

} // namespace

RuntimePlatform Device::Platform()
{
    return Service<DeviceState>().platform;
}

const std::string& Device::Model()
{
    return Service<DeviceState>().model;
}

int Device::MemoryMegabytes()
{
    return Service<DeviceState>().memoryMegabytes;
}

std::string_view Device::ApplicationVersion()
{
    return WARREN_VERSION;
}

void Device::SetPlatform(RuntimePlatform platform)
{
    Service<DeviceState>().platform = platform;
}

void Device::SetModel(std::string model)
{
    Service<DeviceState>().model = std::move(model);
}

void Device::SetMemoryMegabytes(int megabytes)
{
    Service<DeviceState>().memoryMegabytes = megabytes;
}
