#pragma once

#include "engine/scene/Component.h"

class Text;

// A field that holds a key of the word table, or nothing. Reading it checks that the table has the key.
struct WordKey {
    std::string id;
};

DECLARE_FIELD_TRAITS(WordKey);

// Binds the text on its node to a key, so that it follows the language. Without a key it leaves the text alone.
class LocalizationtText : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetKey(std::string_view id);
    void RefreshShow();
    // Empty when code writes the text.
    const std::string& Key() const { return key.id; }

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshShow(); }

private:
    void Show(bool withWord);

    WordKey key;
    // Code writes the text itself, and only the font size follows the language.
    bool dynamicSet = false;
    // The template's font size, while a word's own size takes its place.
    std::optional<float> ownSize;
};

class LocalizationEx {
public:
    static Ref<LocalizationtText> GetLocalizationtText(const Text& text);
};

// Shows the word of this key in a text, now and after every change of language.
void BindWord(Text& text, std::string_view id);

// Marks a picture that belongs to a key. No picture differs between the languages, so a switch leaves it as it is.
class LocalizationImage : public Component {
public:
    void Fields(FieldList& fields) override;

    std::string key;
    bool dynamicSet = false;
};
