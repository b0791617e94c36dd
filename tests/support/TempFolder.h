#pragma once

#include <filesystem>
#include <string>

// An empty folder that is removed, with all that it holds, when the test ends.
class TempFolder {
public:
    // In memory where the system offers that, so that syncing a file costs nothing.
    TempFolder();
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Makes the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const;
    // Empty when there is no such file.
    std::string Read(const std::filesystem::path& relative) const;

private:
    std::filesystem::path path;
};
