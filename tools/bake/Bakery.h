#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path resources;
    std::filesystem::path code;    // this tool's sources: a changed recipe bakes its products anew
    std::vector<std::string> only; // resource path prefixes; none means everything
    unsigned threads = 1;
};

struct BakeReport {
    std::vector<std::string> baked; // sources
    std::vector<std::string> errors;
};

// Brings the resource folder up to date with the content. One faulty source does not stop the others.
BakeReport Bake(const BakeOptions& options);
