#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The folders in which the system and the user keep fonts.
std::vector<std::filesystem::path> FontFolders();

// A file with one of these names at any depth below the folders. Earlier names win.
std::optional<std::filesystem::path> FindFontFile(std::span<const std::string_view> names,
                                                  std::span<const std::filesystem::path> folders);
