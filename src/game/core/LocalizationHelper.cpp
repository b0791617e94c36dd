#include "game/core/LocalizationHelper.h"

std::string LocalizationHelper::GetWord(std::string_view key)
{
    return std::string(key);
}
