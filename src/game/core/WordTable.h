#pragma once

#include "game/core/Language.h"

#include <array>
#include <map>
#include <string>

// One text in one language.
struct LocalizationConfig {
    std::string id;
    // As written: "\n" stands for a line break, and double quotes are not shown.
    std::string word;
    // -1 keeps the size that the template gives.
    int fontSize = -1;
};

// Every text of the game in every language, from the files under "Words". A line holds, between tabs, the key, the
// English, simplified and traditional texts, and optionally their three font sizes.
class WordTable {
public:
    struct Row {
        // In the order of Language.
        std::array<LocalizationConfig, 3> languages;
        // "file:line".
        std::string place;
    };

    // Read on first use. Throws DataError for a malformed line, a repeated key, or placeholders that differ.
    static const WordTable& Shipped();

    void Add(std::string_view text, const std::string& file);

    const LocalizationConfig* Find(std::string_view id, Language language) const;
    const std::map<std::string, Row, std::less<>>& Rows() const { return rows; }

private:
    void AddLine(std::string_view line, const std::string& place);

    std::map<std::string, Row, std::less<>> rows;
};
