/*
 * Finds words in the current language and refreshes the screen when it changes. The language is
 * worked out on each call from the player's record, so nothing here has to be kept in step with
 * it. Init must run before lookups, which find nothing until `words` is set. TransLanguage writes
 * the record, saves it and then refreshes.
 */
#include "game/core/LocalizationManager.h"

#include "engine/render/Font.h"
#include "game/core/WordTable.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(LocalizationManager);

void LocalizationManager::Init()
{
    words = &WordTable::Shipped();
    ChooseGlyphShapes();
}

std::optional<Language> LocalizationManager::CurrentLanguage() const
{
    // Once a record is loaded, the language set by SpeakWithoutRecord no longer counts.
    if (!PlayerData::IsLoaded())
        return withoutRecord;
    const auto language = ParseEnum<Language>(PlayerData::Get().language);
    if (!language)
        throw std::runtime_error("the player's record names no known language");
    return language;
}

const LocalizationConfig* LocalizationManager::GetConfig(std::string_view id) const
{
    const auto language = CurrentLanguage();
    // No error is logged here, as the key itself may be fine.
    if (!language || !words)
        return nullptr;
    const LocalizationConfig* config = words->Find(id, *language);
    if (!config)
        Log::Error("没有此id的配置：{}", id);
    return config;
}

bool LocalizationManager::Has(std::string_view id) const
{
    const auto language = CurrentLanguage();
    return language && words && words->Find(id, *language);
}

void LocalizationManager::TransLanguage(Language language)
{
    PlayerData::Get().language = NameOf(language);
    GameManager::Save();
    RefreshUI();
}

void LocalizationManager::RefreshUI()
{
    // The script is set first, so that it is in force when the panels and texts are rewritten.
    ChooseGlyphShapes();
    if (UIMgr::Exists()) {
        // A copy, as a panel may open or close others.
        const auto panels = UIMgr::Instance().UICaches();
        // A panel may have been destroyed by the refresh of one before it, hence the check on
        // each.
        for (const auto& entry : panels)
            if (entry.second.IsAlive())
                Guarded(entry.first, [&] { entry.second->RefreshUI(); });
    }
    onRefreshTexts();
}

void LocalizationManager::ChooseGlyphShapes() const
{
    // With no language yet the comparison is false, which gives the simplified shapes.
    Font::SetChineseScript(CurrentLanguage() == Language::ZH_HK ? ChineseScript::Traditional
                                                                : ChineseScript::Simplified);
}
