#pragma once

#include "engine/base/Event.h"
#include "game/core/Language.h"
#include "game/core/MonoSingleton.h"

class WordTable;
struct LocalizationConfig;

// Looks texts up in the player's language, and rewrites what is on screen when that changes.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
public:
    void Init();

    // None before the player's record is loaded, unless a language without one was chosen. Throws when the record
    // names no language.
    std::optional<Language> CurrentLanguage() const;
    // Null before the player's record is loaded, and, with a logged error, for a key that the table lacks.
    const LocalizationConfig* GetConfig(std::string_view id) const;
    // Whether the player's language has a word of this key; false before the record is loaded.
    bool Has(std::string_view id) const;

    // The language of a screen that runs without a player's record, such as the map editor.
    void SpeakWithoutRecord(Language language) { withoutRecord = language; }

    // Switches the language and saves.
    void TransLanguage(Language language);
    // Rewrites every cached panel, and then every bound text.
    void RefreshUI();

    Event<> onRefreshTexts;

private:
    void ChooseGlyphShapes() const;

    const WordTable* words = nullptr;
    std::optional<Language> withoutRecord;
};
