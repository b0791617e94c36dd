#pragma once

#include <string>
#include <string_view>

// Whole numbers and texts by key, kept between runs in a file of the data folder. A key holds one of each kind.
class KeyStore {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    // Forgets every key.
    static void DeleteAll();
};
