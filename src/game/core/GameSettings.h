#pragma once

#include "engine/base/Fields.h"

#include <filesystem>
#include <string>

// What the settings file and the command line say about this run. Whoever starts the run fills it in before the scene
// "Boot" loads.
struct GameSettings {
    static GameSettings& Get();

    // What the settings file may hold.
    void Fields(FieldList& fields);
    // A file that is not there changes nothing. Throws DataError or FileError.
    void Load(const std::filesystem::path& file);
    // Takes the "FIELD=VALUE" of a --set option. Throws DataError for a text of another shape; an unknown field or a
    // wrong value is found when the configuration is read.
    void AddConfigOverride(std::string_view assignment);

    // Enciphers the save files: 16 ASCII characters.
    std::string AES_KEY = "qmtrvbnelpcazuyg";
    std::string adAppKey = "3b9c2fa4";
    // The game server's base address, and the one to turn to when it says so. Empty means the built-in server.
    std::string serverUrl, secondServerUrl;
    // The players' chat group with the resource path of its picture, and two web pages. What is empty is not offered.
    std::string chatGroup, chatGroupPicture, surveyUrl, storeUrl;
    // How many alternate changes of the music and sound switches bring up the cheat buttons. 0 is never.
    int developerGestureCount = 0;
    // Turns on the cheat buttons and the console.
    bool developer = false;
    // From the name of a field of Config to the value that it takes in this run.
    OrderedMap<std::string, std::string> configOverrides;
};
