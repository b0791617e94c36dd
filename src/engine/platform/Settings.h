#pragma once

#include "engine/base/Fields.h"

#include <filesystem>

// The player's optional settings file. What it may hold is up to the game, which passes a struct with Fields.
class Settings {
public:
    // $XDG_CONFIG_HOME/warren/settings.yaml.
    static std::filesystem::path DefaultFile();

    // What the file does not mention keeps its value, and so does everything when there is no file. Throws DataError
    // with the file, line and field of a mistake, and FileError when the file cannot be read.
    template <HasFields T>
    static void Load(T& settings, const std::filesystem::path& file = DefaultFile())
    {
        ReadContent(settings, Parse(file));
    }

private:
    static Value Parse(const std::filesystem::path& file);
};
