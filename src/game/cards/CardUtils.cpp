/*
 * Answers questions about giants by joining the table rows in CardManager, the stars and points
 * saved in CardData, and the settings in ConfigManager. It keeps no copies of these, so an answer
 * reflects the state at the time of the call. Gains made during a draw pass through to
 * CardManager, and NoteTempGain then records the outcome on the draw page. The picture lookups at
 * the end turn ids and top stars into sprites.
 */
#include "game/cards/CardUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "game/cards/CardEffectHelper.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SavedTime.h"
#include "game/ui/UIMgr.h"

namespace {

const CardConfig& Settings()
{
    return ConfigManager::Instance().cardConfig;
}

const std::string placeholder = "Sprites/Card/back";

Sprite PictureAt(const std::string& path)
{
    const Sprite picture = Sprite::Find(path);
    if (!picture)
        Log::Warning("没有此图片{}", path);
    return picture;
}

bool NoteTempGain(const std::string& giantId, bool isNew)
{
    // The draw page must exist by now, since the gain is recorded on it: a new giant by its id, a
    // duplicate by the points it paid.
    UI_Card& page = *UIMgr::Find<UI_Giant>()->card;
    if (isNew)
        page.tempGiantId.push_back(giantId);
    else
        page.tempTransGiantPoint += CardUtils::GetTransGiantPoint(giantId);
    return isNew;
}

} // namespace

const GiantConfig& CardUtils::GetGiant(std::string_view giantId)
{
    if (const GiantConfig* giant = CardManager::Instance().giantDict.Find(giantId))
        return *giant;
    throw std::out_of_range(fmt::format("there is no giant \"{}\"", giantId));
}

CardRarity CardUtils::GetRarity(int maxStar)
{
    // The rarity is the top star less 2, so 5 gives 3. A top star outside the known range gives
    // None, which keeps the giant out of the rarity pools.
    const bool known = maxStar >= CardConfig::lowestMaxStar && maxStar <= CardConfig::highestStar;
    return known ? CardRarity(maxStar - 2) : CardRarity::None;
}

bool CardUtils::OwnGiant(std::string_view giantId)
{
    // An id that passes has a row, so GetGiant cannot throw for it in ReachMaxStar.
    return CardManager::Instance().giantDict.contains(giantId) && std::ranges::count(CardData::Get().giant, giantId);
}

int CardUtils::GetStar(std::string_view giantId)
{
    return CardData::Get().giantStar.ValueOr(giantId, 0);
}

int CardUtils::GetTransGiantPoint(std::string_view giantId)
{
    return Settings().transGiantPoint.at(GetGiant(giantId).maxStar);
}

int CardUtils::GetUpgradePoint(std::string_view giantId)
{
    // The price is listed under the present star: the entry at 2 pays for the step from 2 to 3.
    return Settings().upgradeGiantPoint.at(GetStar(giantId));
}

bool CardUtils::GiantPointEnough(std::string_view giantId)
{
    // Ownership is tested first, so no price is looked up for star 0 of a giant that is not owned.
    // CanUpgrade asks this before ReachMaxStar, so the price list needs an entry for the top star
    // as well.
    return OwnGiant(giantId) && CardData::Get().giantPoint >= GetUpgradePoint(giantId);
}

bool CardUtils::ReachMaxStar(std::string_view giantId)
{
    return OwnGiant(giantId) && GetStar(giantId) >= GetGiant(giantId).maxStar;
}

bool CardUtils::IsActivateGroup(std::string_view groupId)
{
    // A member without a row counts as not owned and keeps the group inactive. A group with no
    // members would count as active.
    return std::ranges::all_of(CardManager::Instance().groupDict.at(groupId).giantGroupId, OwnGiant);
}

std::array<double, 2> CardUtils::GetCoe(std::string_view effectId, int effectStar)
{
    const EffectConfig& effect = CardManager::Instance().effectDict.at(effectId);
    switch (effectStar) {
    case 1: return {effect.coe1_star1, effect.coe2_star1};
    case 2: return {effect.coe1_star2, effect.coe2_star2};
    case 3: return {effect.coe1_star3, effect.coe2_star3};
    case 4: return {effect.coe1_star4, effect.coe2_star4};
    case 5: return {effect.coe1_star5, effect.coe2_star5};
    case 6: return {effect.coe1_star6, effect.coe2_star6};
    }
    // Star 0, or one above 6, ends up here. The zeros let the caller go on with an effect that
    // adds nothing.
    Log::Warning("没有此星级的技能效果：{}-{}", effectId, effectStar);
    return {0, 0};
}

double CardUtils::GetAdditionProbCoe()
{
    return CardManager::Instance().Total(EffectType::BetterChances);
}

std::string CardUtils::GetEffectGiantId(EffectType type)
{
    const auto entries = CardManager::Instance().Additions(type);
    return entries.empty() ? "" : entries.back().giantId;
}

bool CardUtils::ProbEvent(double p)
{
    // The comparison is strict, so a chance of 0 fails even on a roll of 0.
    return Random::Value() < p;
}

bool CardUtils::GainCardTemp(const std::string& giantId)
{
    // The gain runs first, because its answer decides whether the id or the points are noted.
    return NoteTempGain(giantId, CardManager::Instance().GainCard(giantId, true, "抽卡"));
}

void CardUtils::GainCardFaceDown(const std::string& giantId)
{
    NoteTempGain(giantId, CardManager::Instance().GainCardFaceDown(giantId));
}

bool CardUtils::CanDraw()
{
    // Diamonds enough for a multiple draw settle it, whatever the daily count and the cooldown of
    // single draws say.
    if (PlayerData::Get().diamond >= Settings().multDrawNeedDiamond)
        return true;
    const CardData& cards = CardData::Get();
    const int allowed = Settings().singleDrawDailyCount + CardEffectHelper::Instance().GetExtraSingleDrawCount();
    // With 3 daily draws and 2 extra, a count of 4 still passes and 5 does not. The cooldown must
    // also be fully over.
    return cards.singleDrawCount < allowed && GetRestTime(Settings().singleDrawCD, cards.singleDrawBeginTime) == 0;
}

std::string CardUtils::GetRanGainGiantId()
{
    const std::vector<std::string> owned = CardManager::Instance().OwnedGiants();
    // The upper end is excluded, so the size itself is never an index.
    return owned.empty() ? "" : owned[Random::Range(0, int(owned.size()))];
}

double CardUtils::GetRestTime(double duration, std::string_view beginTime)
{
    return SavedTime::SecondsLeft(beginTime, duration);
}

Sprite CardUtils::GetSprite(std::string_view giantId)
{
    const GiantConfig* giant = CardManager::Instance().giantDict.Find(giantId);
    return PictureAt(giant ? "Sprites/Card/" + giant->iconName : placeholder);
}

Sprite CardUtils::GetPortrait(std::string_view giantId)
{
    // The path is built from the id alone, without a look at the table.
    return PictureAt(giantId.empty() ? placeholder : "Sprites/Portrait/Portrait_" + std::string(giantId));
}

Sprite CardUtils::GetCardFrame(int maxStar)
{
    // The list starts at the lowest top star, so that one is index 0. A top star beyond the list
    // throws.
    return Settings().cardFrames.at(maxStar - CardConfig::lowestMaxStar);
}

Sprite CardUtils::GetCardRarity(int maxStar)
{
    return Settings().cardRarity.at(maxStar - CardConfig::lowestMaxStar);
}

Sprite CardUtils::GetCardDetailFrame(int maxStar)
{
    return Sprite::Load(fmt::format("Sprites/Card/GiantList_Detail/giantdetail_frame_{}", NameOf(GetRarity(maxStar))));
}
