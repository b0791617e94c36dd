/*
 * Hands out cards, shows them as new and raises their stars, keeping the card data, the groups and
 * the bonuses in step. A giant already owned turns into points; a new one is first owned, which
 * may complete groups, and then shown. GainCard does both at once, while GainCardFaceDown leaves
 * the showing to TurnCard, with unturnedGiant holding the ids in between.
 */
#include "game/cards/CardManager.h"

#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/core/Counter.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/progression/ClueManager.h"
#include "game/ui/UIMgr.h"

// Returns whether the giant was new. With isTempGain the bonuses are not rebuilt and the ten-giant
// clue is not checked, so both are still open when it returns.
bool CardManager::GainCard(const std::string& giantId, bool isTempGain, std::string_view type)
{
    if (CardUtils::OwnGiant(giantId)) {
        GainTransGiantPoint(giantId);
        return false;
    }
    OwnNewCard(giantId);
    ShowNewCard(giantId, isTempGain, type);
    if (!isTempGain)
        CalcAllAddition();
    return true;
}

bool CardManager::GainCardFaceDown(const std::string& giantId)
{
    if (CardUtils::OwnGiant(giantId)) {
        GainTransGiantPoint(giantId);
        return false;
    }
    OwnNewCard(giantId);
    CardData::Get().unturnedGiant.push_back(giantId);
    GameManager::Save();
    return true;
}

bool CardManager::TurnCard(const std::string& giantId)
{
    // The first card of a giant to be turned is the one that shows it new, whichever of them was dealt first.
    if (std::erase(CardData::Get().unturnedGiant, giantId) == 0)
        return false;
    // The id has to be off the list by now, because ShowNewCard does not announce a group while
    // one of its members is unturned.
    ShowNewCard(giantId, true, "抽卡");
    return true;
}

void CardManager::TurnRemainingCards()
{
    // A copy, because TurnCard erases from the list that would otherwise be walked.
    const std::vector<std::string> unturned = CardData::Get().unturnedGiant;
    for (const std::string& id : unturned)
        TurnCard(id);
}

void CardManager::GainTransGiantPoint(const std::string& giantId)
{
    CardData::Get().GainPoint(CardUtils::GetTransGiantPoint(giantId), "伟人点获取_重复伟人");
}

void CardManager::OwnNewCard(const std::string& giantId)
{
    CardData::Get().GainGiant(giantId, giantDict.at(giantId).initStar);
    ActivateCompleteGroups();
}

void CardManager::ShowNewCard(const std::string& giantId, bool isTempGain, std::string_view type)
{
    CardData& cards = CardData::Get();
    if (giantId == adFreeGiantId)
        PlayerData::Get().isAdFree = true;
    cards.unlockNewGiant = true;
    Counter::onEventV3("brisko_game_giantget",
                       {{"get_type", std::string(type)}, {"giant_name", giantDict.at(giantId).GetGiantName()}});
    // The groups that the giant completed; one that a deal completed shows as new with the last of its members to be
    // turned.
    const auto isUnturned = [&](const std::string& id) { return std::ranges::count(cards.unturnedGiant, id) > 0; };
    // Find passes over a saved group id that has no entry in groupDict.
    for (const std::string& groupId : cards.group)
        if (const GroupConfig* group = groupDict.Find(groupId);
            group && CardUtils::IsDrawTargetGiant(group->giantGroupId, giantId) &&
            std::ranges::none_of(group->giantGroupId, isUnturned))
            cards.unlockNewGroup = true;
    GameManager::Save();
    if (!isTempGain)
        CheckTenGiants();
    if (const Ref<UI_Giant> hub = UIMgr::Find<UI_Giant>())
        hub->RefreshRedPoint();
}

void CardManager::ActivateCompleteGroups()
{
    CardData& cards = CardData::Get();
    for (const auto& [id, group] : groupDict) {
        // This runs for every new giant, so groups already active are passed over and not gained
        // twice.
        if (std::ranges::count(cards.group, id) || !CardUtils::IsActivateGroup(id))
            continue;
        cards.GainGroup(id);
    }
}

void CardManager::CheckTenGiants() const
{
    if (OwnedGiants().size() >= 10)
        ClueManager::Instance().ReachCondition(ClueType::OwnTenGiant);
}

bool CardManager::UpgradeStar(const std::string& giantId)
{
    if (!CardUtils::CanUpgrade(giantId))
        return false;
    // The price is taken before the star rises, and the bonuses are rebuilt last so that they
    // count the new star.
    CardData::Get().ConsumePoint(CardUtils::GetUpgradePoint(giantId));
    CardData::Get().UpgradeStar(giantId);
    CalcAllAddition();
    return true;
}

std::vector<std::string> CardManager::OwnedGiants() const
{
    std::vector<std::string> owned = CardData::Get().giant;
    // Ids unknown to giantDict are dropped from the copy alone: the saved list keeps them, but the
    // count of ten giants leaves them out.
    std::erase_if(owned, [this](const std::string& id) { return !giantDict.contains(id); });
    return owned;
}
