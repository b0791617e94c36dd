/*
 * Looks up the text for the localization keys in the rows at each call, so nothing has to be
 * refreshed when the language changes.
 */
#include "game/cards/GiantConfig.h"

#include "game/core/LocalizationHelper.h"

std::string GiantConfig::GetGiantName() const
{
    return LocalizationHelper::GetWord(name);
}

std::string GiantConfig::GetGiantEffectName() const
{
    return LocalizationHelper::GetWord(giantEffectName_localizationId);
}

std::string GiantConfig::GetDes() const
{
    return LocalizationHelper::GetWord(des_localizationId);
}

std::string EffectConfig::GetDes() const
{
    return LocalizationHelper::GetWord(des_localizationId);
}
