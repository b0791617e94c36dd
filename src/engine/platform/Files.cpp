/*
 * Reads, replaces and removes the player's files through system calls. Reading, listing and
 * changing them first asks InjectedError, so that tests can make a step fail; FilesState holds
 * their callback, the killed flag and the data folder. Write fills a side file and renames it into
 * place, and List hides names with that ending. With Durability::Synced the bytes go to the disk
 * before the rename, and the folder with the new name after it.
 */
#include "engine/platform/Files.h"

#include "engine/base/Service.h"
#include "engine/platform/Descriptor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Path = Files::Path;

constexpr std::string_view unfinishedEnding = ".unfinished";

struct FilesState {
    Path dataFolder;
    std::function<FileFault(FileStep, const Path&)> decide;
    bool killed = false;
};

// The default for error is evaluated at the call, so Fail must come before anything else can
// change errno. The verbs follow the order of FileStep: a step added there needs its word at the
// same place here.
[[noreturn]] void Fail(FileStep step, const Path& path, int error = errno)
{
    constexpr const char* verbs[] = {"read", "list", "create", "write", "sync", "rename", "swap", "remove", "make"};
    throw FileError(
        fmt::format("cannot {} {}: {}", verbs[static_cast<int>(step)], path.string(), std::strerror(error)));
}

// The error that a test wants this step to end in, or 0.
int InjectedError(FileStep step, const Path& path)
{
    FilesState& state = Service<FilesState>();
    if (state.killed)
        return EIO;
    const FileFault fault = state.decide ? state.decide(step, path) : FileFault::None;
    // The step that kills still answers ENOSPC, so that a write stores half; later steps get EIO
    // from the check above and store nothing.
    state.killed = fault == FileFault::Killed;
    return fault == FileFault::None ? 0 : fault == FileFault::Fail ? EIO : ENOSPC;
}

void Begin(FileStep step, const Path& path)
{
    if (const int error = InjectedError(step, path))
        Fail(step, path, error);
}

void WriteAll(const Descriptor& descriptor, const Path& file, std::string_view bytes)
{
    const int injected = InjectedError(FileStep::Write, file);
    // Of 9 bytes a full disk stores 4 and a plain failure none; the throw waits until those are
    // written.
    if (injected)
        bytes = bytes.substr(0, injected == ENOSPC ? bytes.size() / 2 : 0);
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail(FileStep::Write, file);
    }
    if (injected)
        Fail(FileStep::Write, file, injected);
}

void Sync(const Descriptor& descriptor, const Path& path)
{
    Begin(FileStep::Sync, path);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(descriptor.Get()) != 0 && errno != EINVAL)
        Fail(FileStep::Sync, path);
}

// A new name lasts only once its folder is on the disk.
void SyncName(const Path& path, Durability durability)
{
    if (durability != Durability::Synced)
        return;
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A folder that cannot be opened gives -1, which fsync refuses, so this ends in Fail as well.
    Sync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), folder);
}

Path UserFolder(const char* variable, const char* belowHome)
{
    // A relative path in the variable is passed over, as if it were unset.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return Path(folder) / "warren";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        if (!user)
            throw FileError(fmt::format("cannot find the home folder: set HOME or {}", variable));
        home = user->pw_dir;
    }
    return Path(home) / belowHome / "warren";
}

} // namespace

const Path& Files::DataFolder()
{
    Path& folder = Service<FilesState>().dataFolder;
    // Found once and kept, so a later change of the environment has no effect.
    if (folder.empty())
        folder = UserFolder("XDG_DATA_HOME", ".local/share");
    return folder;
}

void Files::SetDataFolder(const Path& folder)
{
    Service<FilesState>().dataFolder = std::filesystem::absolute(folder);
}

Path Files::ConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

bool Files::Exists(const Path& path)
{
    if (access(path.c_str(), F_OK) == 0)
        return true;
    // A save that cannot be reached must not pass for one that was never made.
    if (errno != ENOENT && errno != ENOTDIR)
        Fail(FileStep::Read, path);
    return false;
}

bool Files::IsFolder(const Path& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    if (errno != ENOENT && errno != ENOTDIR)
        Fail(FileStep::Read, path);
    return false;
}

std::string Files::Read(const Path& file)
{
    Begin(FileStep::Read, file);
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor)
        Fail(FileStep::Read, file);
    std::string bytes;
    char buffer[16384];
    // Zero ends the file and the loop; -1 counts as true and gets to the errno check, where an
    // interrupted call is tried again.
    while (const ssize_t count = read(descriptor.Get(), buffer, sizeof buffer)) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            Fail(FileStep::Read, file);
    }
    return bytes;
}

std::vector<std::string> Files::List(const Path& folder)
{
    Begin(FileStep::List, folder);
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() != unfinishedEnding)
            names.push_back(entry->path().filename());
    if (error)
        Fail(FileStep::List, folder, error.value());
    std::ranges::sort(names);
    return names;
}

void Files::Write(const Path& file, std::string_view bytes, Durability durability)
{
    // Beside the target, hence on the same file system, where a rename replaces the file in one
    // step.
    const Path unfinished = Path(file).concat(unfinishedEnding);
    Begin(FileStep::Create, file);
    Descriptor descriptor(open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!descriptor)
        Fail(FileStep::Create, file);
    try {
        WriteAll(descriptor, file, bytes);
        // Must come before the rename, or a power cut could leave the new name on a file whose
        // bytes never arrived.
        if (durability == Durability::Synced)
            Sync(descriptor, file);
        // Closed while the old file is still in place, since a late write error may show only
        // here.
        if (!descriptor.Close())
            Fail(FileStep::Write, file);
        Rename(unfinished, file, durability);
    } catch (const FileError&) {
        // After a kill this step fails too and the side file stays. When only the folder's sync
        // failed, the rename is already done and unlink finds nothing.
        if (!InjectedError(FileStep::Remove, unfinished))
            unlink(unfinished.c_str());
        throw;
    }
}

void Files::Rename(const Path& from, const Path& to, Durability durability)
{
    Begin(FileStep::Rename, from);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail(FileStep::Rename, from);
    SyncName(to, durability);
}

void Files::SwapFolders(const Path& first, const Path& second, Durability durability)
{
    Begin(FileStep::Swap, first);
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0) {
        // These two say that an exchange is not supported here; three renames then do it, and
        // between them one of the names is missing for a while.
        if (errno != EINVAL && errno != ENOSYS)
            Fail(FileStep::Swap, first);
        const Path aside = Path(first).concat(unfinishedEnding);
        Remove(aside);
        Rename(first, aside);
        Rename(second, first);
        Rename(aside, second);
    }
    SyncName(first, durability);
    if (first.parent_path() != second.parent_path())
        SyncName(second, durability);
}

void Files::Remove(const Path& path)
{
    std::error_code error;
    // The status is that of a link itself, so a link to a folder is removed and its target stays.
    // Going entry by entry lets an injected fault leave a folder half removed; names that List
    // hides go with remove_all below.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
        for (const std::string& name : List(path))
            Remove(path / name);
    Begin(FileStep::Remove, path);
    std::filesystem::remove_all(path, error);
    if (error)
        Fail(FileStep::Remove, path, error.value());
}

void Files::MakeFolder(const Path& folder)
{
    Begin(FileStep::MakeFolder, folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail(FileStep::MakeFolder, folder, error.value());
}

void Files::InjectFaults(std::function<FileFault(FileStep, const Path&)> decide)
{
    FilesState& state = Service<FilesState>();
    state.decide = std::move(decide);
    state.killed = false;
}
