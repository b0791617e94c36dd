/*
 * Tells whether research is bought and puts its effect into words and an icon. Being bought is not
 * stored in the research itself but looked up in the player's list on each call.
 */
#include "game/economy/Intensify.h"

#include "game/core/LocalizationHelper.h"
#include "game/data/PlayerData.h"
#include "game/economy/ObjectCap.h"

bool Intensify::IsBought() const
{
    return std::ranges::count(PlayerData::Get().intensifyDic, id) > 0;
}

std::string Intensify::Describe() const
{
    // Six digits hide the float's error: 0.15 is not to read 15.000001 %.
    const std::string percent = fmt::format("{:g}", intensifyNum * 100);
    switch (intensifyType) {
    case IntensifyType::product: return ObjectCap::DescribeFactor(intensifyObject, intensifyNum);
    case IntensifyType::levelUpReduce:
        return Word("x产业升级便宜y%", ObjectCap::GetIndustryName(intensifyObject), percent);
    case IntensifyType::revolutionAdditon: return Word("变革加成x%", percent);
    default: return {};
    }
}

std::string Intensify::GetIconPath() const
{
    // Research on the revolution targets 100, which is no industry, so it takes icon 0.
    return ObjectCap::GetIconPath(intensifyType == IntensifyType::revolutionAdditon ? 0 : intensifyObject);
}
