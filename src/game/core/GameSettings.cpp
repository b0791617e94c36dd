/*
 * Holds the settings of this run in one shared object, filled from the settings file and from
 * --set options.
 */
#include "game/core/GameSettings.h"

#include "engine/base/Service.h"
#include "engine/platform/Settings.h"

#include <algorithm>
#include <fmt/core.h>

GameSettings& GameSettings::Get()
{
    return Service<GameSettings>();
}

void GameSettings::Fields(FieldList& fields)
{
    // The overrides are not listed, so the settings file cannot set them.
    FIELDS(AES_KEY, adAppKey, serverUrl, secondServerUrl, developer);
    FIELDS(chatGroup, chatGroupPicture, surveyUrl, storeUrl, developerGestureCount);
}

void GameSettings::Load(const std::filesystem::path& file)
{
    Settings::Load(*this, file);
    constexpr size_t keyLength = 16;
    // Checked even when no file was found. The unsigned parameter matters: as a signed char, a
    // byte above 0x7f would be negative and pass.
    if (AES_KEY.size() != keyLength || std::ranges::any_of(AES_KEY, [](unsigned char c) { return c > 0x7f; }))
        throw DataError(fmt::format("{}: AES_KEY: must be {} ASCII characters", file.string(), keyLength));
}

void GameSettings::AddConfigOverride(std::string_view assignment)
{
    const size_t equals = assignment.find('=');
    // Splits at the first sign: "A=b=c" sets A to "b=c", and "A=" gives an empty value. A repeated
    // field keeps its last value.
    if (equals == 0 || equals == std::string_view::npos)
        throw DataError(fmt::format("--set: \"{}\" must have the form FIELD=VALUE", assignment));
    configOverrides[std::string(assignment.substr(0, equals))] = assignment.substr(equals + 1);
}
