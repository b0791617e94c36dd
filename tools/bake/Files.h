#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in the content, worded "file:line: what".
struct ContentError : std::runtime_error {
    ContentError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what)
    {
    }
};

std::string ReadFile(const std::filesystem::path& file);

// Creates the folders above the file, and never leaves it half written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Every file below a folder, relative to it and sorted. Hidden files and editors' backups are left out.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// A short text that changes when the bytes do, the same on every machine.
std::string Fingerprint(std::string_view bytes);
