#include "game/cards/CardManager.h"

#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/core/Counter.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/progression/ClueManager.h"
#include "game/ui/UIMgr.h"

bool CardManager::GainCard(const std::string& giantId, bool isTempGain, std::string_view type)
{
    if (CardUtils::OwnGiant(giantId)) {
        GainTransGiantPoint(giantId);
        return false;
    }
    GainNewCard(giantId, isTempGain, type);
    if (!isTempGain)
        CalcAllAddition();
    return true;
}

void CardManager::GainTransGiantPoint(const std::string& giantId)
{
    CardData::Get().GainPoint(CardUtils::GetTransGiantPoint(giantId), "伟人点获取_重复伟人");
}

void CardManager::GainNewCard(const std::string& giantId, bool isTempGain, std::string_view type)
{
    const GiantConfig& giant = giantDict.at(giantId);
    if (giantId == adFreeGiantId)
        PlayerData::Get().isAdFree = true;
    CardData::Get().unlockNewGiant = true;
    CardData::Get().GainGiant(giantId, giant.initStar);
    Counter::onEventV3("brisko_game_giantget", {{"get_type", std::string(type)}, {"giant_name", giant.GetGiantName()}});

    ActivateCompleteGroups();
    if (!isTempGain)
        CheckTenGiants();
    if (const Ref<UI_Giant> hub = UIMgr::Find<UI_Giant>())
        hub->RefreshRedPoint();
}

void CardManager::ActivateCompleteGroups()
{
    CardData& cards = CardData::Get();
    for (const auto& [id, group] : groupDict) {
        if (std::ranges::count(cards.group, id) || !CardUtils::IsActivateGroup(id))
            continue;
        cards.unlockNewGroup = true;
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
    CardData::Get().ConsumePoint(CardUtils::GetUpgradePoint(giantId));
    CardData::Get().UpgradeStar(giantId);
    CalcAllAddition();
    return true;
}

std::vector<std::string> CardManager::OwnedGiants() const
{
    std::vector<std::string> owned = CardData::Get().giant;
    std::erase_if(owned, [this](const std::string& id) { return !giantDict.contains(id); });
    return owned;
}
