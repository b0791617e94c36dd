#pragma once

#include "engine/platform/Descriptor.h"

#include <filesystem>

// Keeps a second copy of the game out of a data folder for as long as it exists. The system lifts it when the process
// dies, however that happens.
class InstanceLock {
public:
    // Makes the folder. Throws FileError, with a message for the player, when it is in use or cannot be written to.
    explicit InstanceLock(const std::filesystem::path& dataFolder);

private:
    Descriptor file;
};
