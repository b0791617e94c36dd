#pragma once

#include <filesystem>
#include <string>
#include <vector>

// An XML element of an art file, which remembers where it was written.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;

    // All that the element says, without comments, spacing or line numbers.
    std::string Outline() const;

    [[noreturn]] void Fail(const std::string& what) const;
};

// Reads a file whose root is <svg>. Inside {braces}, < and & need no escaping.
Element ReadArtFile(const std::filesystem::path& file);
