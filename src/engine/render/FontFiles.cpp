/*
 * Lists the folders that may hold fonts and searches them for a file by name.
 */
#include "engine/render/FontFiles.h"

#include "engine/base/Strings.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::vector<fs::path> FontFolders()
{
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // Either variable may be unset, and entries that are not absolute are skipped: "/a:b" adds
    // only /a/fonts.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
        if (const char* list = std::getenv(variable))
            for (const fs::path folder : Split(list, ':'))
                if (folder.is_absolute())
                    folders.push_back(folder / "fonts");
    if (const char* home = std::getenv("HOME"))
        for (const char* folder : {".local/share/fonts", ".fonts"})
            folders.push_back(fs::path(home) / folder);
    return folders;
}

std::optional<fs::path> FindFontFile(std::span<const std::string_view> names, std::span<const fs::path> folders)
{
    constexpr auto options =
        fs::directory_options::skip_permission_denied | fs::directory_options::follow_directory_symlink;
    // Names form the outer loop, so the first name in the last folder beats the second name in the
    // first folder.
    for (const std::string_view name : names)
        for (const fs::path& folder : folders) {
            // With an error code, a folder that is missing or fails midway ends its own walk
            // without throwing.
            std::error_code error;
            for (fs::recursive_directory_iterator file(folder, options, error), end; file != end; file.increment(error))
                if (file->path().filename() == name)
                    return file->path();
        }
    return std::nullopt;
}
