/*
 * Writes the word of a key into the text on the same node, and gives it the font size that the
 * word asks for. Being enabled and a refresh of the language both lead through RefreshShow to
 * Show, where `dynamicSet` holds back the word but not the size. SetKey writes the word at once,
 * whatever `dynamicSet` says.
 */
#include "game/ui/LocalizationtText.h"

#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/core/WordTable.h"

REGISTER_COMPONENT(LocalizationtText);
REGISTER_COMPONENT(LocalizationImage);

void FieldTraits<WordKey>::Read(WordKey& to, const Value& from, ReadContext& context)
{
    to.id = context.Text(from);
    // English alone decides whether a key exists. An empty key passes, and SetKey doesn't come
    // through this check.
    if (!to.id.empty() && !WordTable::Shipped().Find(to.id, Language::EN))
        context.Fail(from, fmt::format("the word table has no \"{}\"", to.id));
}

void FieldTraits<WordKey>::Write(const WordKey& from, JsonWriter& to)
{
    to.Text(from.id);
}

void LocalizationtText::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(key, dynamicSet);
    STATE_FIELDS(ownSize);
}

void LocalizationtText::OnCreate()
{
    LocalizationManager::Instance().onRefreshTexts.Add(this, &LocalizationtText::RefreshShow);
}

void LocalizationtText::SetKey(std::string_view id)
{
    key.id = id;
    Show(true);
}

void LocalizationtText::RefreshShow()
{
    Show(!dynamicSet);
}

void LocalizationtText::Show(bool withWord)
{
    if (key.id.empty())
        return;
    Text& txt = *GetNode().Get<Text>();
    const LocalizationConfig* config = LocalizationManager::Instance().GetConfig(key.id);
    // A key without an entry blanks the text instead of leaving the old word.
    if (withWord)
        txt.SetText(config ? LocalizationHelper::GetWord(key.id) : std::string());

    if (config && config->fontSize != -1) {
        // Only the first change of size is remembered. With a template size of 30, words of 24 and
        // then 20 leave 30 here, and a later word with -1 brings 30 back.
        ownSize = ownSize.value_or(txt.FontSize());
        txt.SetFontSize(float(config->fontSize));
    } else if (ownSize) {
        txt.SetFontSize(*std::exchange(ownSize, std::nullopt));
    }
}

Ref<LocalizationtText> LocalizationEx::GetLocalizationtText(const Text& text)
{
    return text.GetNode().Get<LocalizationtText>();
}

void BindWord(Text& text, std::string_view id)
{
    text.GetNode().GetOrAdd<LocalizationtText>().SetKey(id);
}

void LocalizationImage::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(key, dynamicSet);
}
