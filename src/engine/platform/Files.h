#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file operation failed. The message names the operation, the path and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The primitive operations that the functions of Files are made of.
enum class FileStep { Read, List, Create, Write, Sync, Rename, Swap, Remove, MakeFolder };

enum class FileFault {
    None,
    // The step fails and changes nothing.
    Fail,
    // A write stores half of its bytes and fails; any other step just fails.
    DiskFull,
    // As DiskFull, and every later step fails too, tidying up included: the disk stays as a kill would leave it.
    Killed,
};

enum class Durability {
    // Survives the death of the process.
    Cached,
    // Survives a power cut too, and takes milliseconds.
    Synced,
};

// The player's files. Every failure throws FileError.
class Files {
public:
    using Path = std::filesystem::path;

    // $XDG_DATA_HOME/warren unless another was set. Asking does not make it.
    static const Path& DataFolder();
    static void SetDataFolder(const Path& folder);
    // $XDG_CONFIG_HOME/warren.
    static Path ConfigFolder();

    static bool Exists(const Path& path);
    // False also when a file is there.
    static bool IsFolder(const Path& path);
    static std::string Read(const Path& file);
    // The names of a folder's files and folders, sorted, without what an interrupted Write left behind.
    static std::vector<std::string> List(const Path& folder);

    // Whatever happens, the file holds either its old bytes or all of the new ones. Its folder must exist.
    static void Write(const Path& file, std::string_view bytes, Durability durability = Durability::Cached);
    // Takes the place of a file or an empty folder.
    static void Rename(const Path& from, const Path& to, Durability durability = Durability::Cached);
    // Exchanges two folders, in one step on the file systems that can.
    static void SwapFolders(const Path& first, const Path& second, Durability durability = Durability::Cached);
    // Removes a file, or a folder with all that it holds. What is not there is no failure.
    static void Remove(const Path& path);
    // Makes the folders on the way too. One that is there is no failure.
    static void MakeFolder(const Path& folder);

    // For tests: `decide` is asked before each step. Setting another, or none, also ends the effect of Killed.
    static void InjectFaults(std::function<FileFault(FileStep, const Path&)> decide);
};
