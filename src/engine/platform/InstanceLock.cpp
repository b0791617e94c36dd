/*
 * Claims a data folder by holding an flock on a file inside it, through a descriptor kept as long
 * as the object. The lock counts and not the file, so a `.lock` left from an earlier run does no
 * harm.
 */
#include "engine/platform/InstanceLock.h"

#include "engine/platform/Files.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace {

int OpenLockFile(const std::filesystem::path& folder)
{
    Files::MakeFolder(folder);
    // O_CLOEXEC keeps the descriptor from programs that the game starts, which could otherwise
    // hold the lock after the game has ended.
    return open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) : file(OpenLockFile(dataFolder))
{
    if (file && flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved at once, because formatting the message may change errno.
    const int error = errno;
    if (error == EWOULDBLOCK)
        throw FileError(fmt::format("another copy of the game is already running on {}, and the two would overwrite "
                                    "each other's saves. Close it first, or use another data folder.",
                                    dataFolder.string()));
    throw FileError(fmt::format("cannot use the data folder {}: {}", dataFolder.string(), std::strerror(error)));
}
