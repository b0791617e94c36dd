#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

// A value in a sound's source file. It knows its file, line and field, so every reader can say where a mistake is.
class RecipeNode {
public:
    static RecipeNode Load(const std::filesystem::path& file);

    [[noreturn]] void Fail(const std::string& what) const;

    // False for a field that the file leaves out.
    explicit operator bool() const { return present; }
    const std::string& Field() const { return field; }
    bool IsList() const { return node.IsSequence(); }

    RecipeNode operator[](const std::string& key) const;
    std::vector<RecipeNode> Fields() const;
    // A single value counts as a list of one, and an absent field as an empty list.
    std::vector<RecipeNode> Items() const;
    // Refuses every field that is in neither list.
    void Allow(std::initializer_list<std::string_view> keys, std::initializer_list<std::string_view> more = {}) const;

    std::string Text() const;
    bool Flag() const;
    double Number(double min, double max) const;
    double NumberOr(double fallback, double min, double max) const { return present ? Number(min, max) : fallback; }

private:
    RecipeNode(YAML::Node node, std::string file, std::string field, int line, bool present);

    YAML::Node node;
    std::string file, field;
    int line;
    bool present;
};
