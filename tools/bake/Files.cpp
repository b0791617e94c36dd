/*
 * Reads, writes, lists and fingerprints files for the baking code; a failed read or write ends in
 * an exception. The functions share no state, but the draft names of WriteFile end in the mark
 * that ListFiles skips.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in || !fs::is_regular_file(file))
        throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The draft lies beside the target, so the rename stays on one file system and replaces the
    // target in one step. The thread id keeps two threads off the same draft.
    const fs::path draft = fmt::format("{}.{}~", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so the check below also sees a write that fails only then.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<std::string> ListFiles(const fs::path& folder)
{
    std::vector<std::string> files;
    if (!fs::is_directory(folder))
        return files;
    // The empty part adds the closing slash: for "art" the length is 4, so "art/ui/a.svg" gives
    // "ui/a.svg".
    const size_t rootLength = (folder / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            files.push_back(entry.path().string().substr(rootLength));
    }
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view bytes)
{
    uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}
