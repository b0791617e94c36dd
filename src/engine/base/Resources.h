#pragma once

#include "engine/base/Fields.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Finds the baked content by resource path: a relative path without its ending, such as "Config/epoch". A path that
// starts with "/" or holds ".." is refused with a logged error, and then counts as missing.
class Resources {
public:
    // The folder "resources" beside the running program, which is where a run looks unless told otherwise.
    static std::filesystem::path DefaultFolder();
    static void SetFolder(const std::filesystem::path& folder);
    // Tables and templates of this folder, which is laid out like content/, take the place of the baked ones.
    static void AddOverrides(const std::filesystem::path& contentFolder);

    // `ending` is such as ".png".
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view ending);
    static std::optional<std::string> Read(std::string_view path, std::string_view ending);
    // A ".txt", ".csv" or ".tsv" file.
    static std::optional<std::string> ReadText(std::string_view path);
    // A ".yaml" file. Throws DataError when it is malformed.
    static std::optional<Value> ReadData(std::string_view path);
    // The paths of the files with this ending at any depth below a folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    // Reads a data file into an object. Throws DataError when it is missing or does not fit.
    template <ReadableField T>
    static void Load(T& object, std::string_view path)
    {
        ReadContent(object, RequireData(path));
    }
    static Value RequireData(std::string_view path);
};

// A field that names a data file by its resource path, and holds what was read from it. Reading the field reads the
// file, so a template that names a missing or malformed one fails with the template's place.
template <ReadableField T>
struct DataAsset {
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    std::string path;
    T value;
};

template <ReadableField T>
struct FieldTraits<DataAsset<T>> {
    static void Read(DataAsset<T>& to, const Value& from, ReadContext& context)
    {
        to.path = context.Text(from);
        try {
            Resources::Load(to.value, to.path);
        } catch (const DataError& error) {
            context.Fail(from, error.what());
        }
    }
    static void Write(const DataAsset<T>& from, JsonWriter& to) { to.Text(from.path); }
};
