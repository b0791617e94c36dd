#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class Library;

// One file of the resource folder.
struct Product {
    std::string path;
    std::string bytes;
    std::string metrics; // a PNG's columns in pictures.tsv
};

// One source file on its way through a recipe.
struct Job {
    const std::filesystem::path& content;
    const Library& library;
    std::string source;   // relative to the content folder
    std::string resource; // where the source's place says that its product goes, with the source's extension

    std::vector<Product> products;
    // What was read besides the source: "file:<path in the content folder>", "part:<name>" or "colour:<name>".
    std::set<std::string> inputs;
};

// How the files of one content folder become resources.
struct Recipe {
    std::string folder;
    std::string destination;
    std::vector<std::string> code; // the folders of this tool whose change makes the products out of date
    bool (*accepts)(const std::string& name);
    void (*bake)(Job& job);
};

std::vector<Recipe> AllRecipes();
