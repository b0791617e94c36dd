/*
 * Finds the settings file and parses it as YAML, a missing file giving an empty Value.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/Files.h"

std::filesystem::path Settings::DefaultFile()
{
    return Files::ConfigFolder() / "settings.yaml";
}

Value Settings::Parse(const std::filesystem::path& file)
{
    return Files::Exists(file) ? Value::ParseYaml(Files::Read(file), file) : Value();
}
