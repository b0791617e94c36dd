/*
 * Gives the text and font size of a key in the current language, as found by LocalizationManager.
 */
#include "game/core/LocalizationHelper.h"

#include "game/core/LocalizationManager.h"
#include "game/core/WordTable.h"

std::string LocalizationHelper::GetWord(std::string_view id)
{
    const LocalizationConfig* config = LocalizationManager::Instance().GetConfig(id);
    // The table writes a line break as a backslash and an n, which becomes a real one here. Double
    // quotes are removed.
    return config ? ReplaceAll(ReplaceAll(config->word, "\\n", "\n"), "\"", "") : std::string();
}

bool LocalizationHelper::HasWord(std::string_view id)
{
    return LocalizationManager::Instance().Has(id);
}

int LocalizationHelper::GetFontSize(std::string_view id)
{
    const LocalizationConfig* config = LocalizationManager::Instance().GetConfig(id);
    return config ? config->fontSize : -1;
}
