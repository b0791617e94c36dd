/*
 * Turns a reward kind and its text parameter into a payment, an icon, a caption and a flight of
 * icons. GainReward checks the parameter and hands the payment to the manager or data object that
 * keeps that currency. Fly pays nothing by itself: it takes the template from GetPrefabPath and
 * the landing point from GetTargetTrans, and passes the caller's grant on to the award effect. The
 * class keeps no state, so its methods can be called in any order.
 */
#include "game/progression/RewardHelper.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

#include <climits>

namespace {

constexpr std::string_view rewardReason = "获得奖励";
constexpr int secondsPerMinute = 60;
constexpr int flyingIcons = 10;
constexpr float flightTime = 0.3f;

// The map hides the carrot counter, unless the industry list lies above it.
bool IsCoveredByWarMap()
{
    const Ref<UIBase> map = UIMgr::Find<UIBase>("UI_War");
    if (!map || !map->GetNode().IsActiveInHierarchy())
        return false;
    const Ref<UIBase> list = UIMgr::Find<UIBase>("UI_Object");
    const Node* layer = list && list->GetNode().IsActiveInHierarchy() ? &list->GetNode() : nullptr;
    // Sibling indexes compare only under one parent, so this climbs from the list to the ancestor
    // that lies beside the map.
    while (layer && layer->Parent() != map->GetNode().Parent())
        layer = layer->Parent();
    // With the map at index 3 and the list's branch at 5, the list is on top and the result is
    // false. A list that is closed, or that has no ancestor beside the map, leaves the map
    // covering.
    return !layer || layer->SiblingIndex() < map->GetNode().SiblingIndex();
}

void LogUnknown(GameRewardType rewardType, const std::string& coe)
{
    Log::Error("得到奖励icon出错：{}-{}", NameOf(rewardType), coe);
}

} // namespace

void RewardHelper::GainReward(GameRewardType rewardType, const std::string& coe, std::string_view /*getType*/)
{
    // A giant goes first because its parameter is an id, which the number parsing below would
    // reject.
    if (rewardType == GameRewardType::Giant) {
        if (!CardManager::Instance().giantDict.Find(coe))
            return Log::Error("a reward names the unknown giant \"{}\"", coe);
        CardManager::Instance().GainCard(coe, false, "抽卡");
        return;
    }

    const std::optional<int> amount = ParseNumber<int>(coe);
    // Coin is multiplied by 60 further down, so its limit is INT_MAX / 60 = 35791394: that gives
    // 2147483640, which still fits, while one more minute would overflow. Widening to 64 bits
    // first keeps std::abs defined for INT_MIN.
    if (!amount || (rewardType == GameRewardType::Coin && std::abs(int64_t(*amount)) > INT_MAX / secondsPerMinute))
        return Log::Error("\"{}\" is no amount of {}", coe, NameOf(rewardType));
    switch (rewardType) {
    // Minutes become seconds of income here: "5" adds 300 seconds.
    case GameRewardType::Coin: return GameManager::Instance().AddSecondPower(*amount * secondsPerMinute, "Normal");
    case GameRewardType::Diamond: return PlayerData::Get().GainDiaond(*amount, rewardReason);
    case GameRewardType::Iron: return PlayerData::Get().GainBudget(*amount, rewardReason);
    case GameRewardType::GiantPoint: return CardData::Get().GainPoint(*amount, rewardReason);
    case GameRewardType::Giant: break;
    }
}

void RewardHelper::Fly(GameRewardType rewardType, Vec3 from, const PendingGrant& grant)
{
    const std::string_view icon = GetPrefabPath(rewardType);
    // Only a kind without a flying template ends here, and its grant is paid without waiting for
    // an effect.
    if (icon.empty())
        return grant.Pay();
    GameManager::Instance().ShowAwardEffect(from, GetTargetTrans(rewardType), &UIMgr::Instance().UIRoot(), icon, -1,
                                            flyingIcons, grant, flightTime, true);
}

Sprite RewardHelper::GetIcon(GameRewardType rewardType, const std::string& coe)
{
    switch (rewardType) {
    case GameRewardType::Coin: return Sprite::Load("Sprites/Icon/power");
    case GameRewardType::Diamond: return Sprite::Load("Sprites/Icon/diamond");
    case GameRewardType::Iron: return Sprite::Load("Sprites/Icon/iron");
    case GameRewardType::GiantPoint: return Sprite::Load("Sprites/Icon/giant_point");
    case GameRewardType::Giant: return CardUtils::GetSprite(coe);
    }
    // Every listed kind returns above, so this is reached only by a value outside the enumeration.
    LogUnknown(rewardType, coe);
    return {};
}

std::string RewardHelper::GetDes(GameRewardType rewardType, const std::string& coe)
{
    switch (rewardType) {
    case GameRewardType::Coin: return "+" + Word("x分钟收益", coe);
    case GameRewardType::Diamond:
    case GameRewardType::Iron:
    case GameRewardType::GiantPoint: return "+" + coe;
    case GameRewardType::Giant: return CardManager::Instance().giantDict.at(coe).GetGiantName();
    }
    LogUnknown(rewardType, coe);
    return {};
}

std::string_view RewardHelper::GetPrefabPath(GameRewardType rewardType)
{
    switch (rewardType) {
    case GameRewardType::Coin: return "Prefabs/UI/UI_Coin";
    case GameRewardType::Diamond: return "Prefabs/UI/UI_Diamond";
    case GameRewardType::Iron: return "Prefabs/UI/UI_Iron";
    case GameRewardType::GiantPoint: return "Prefabs/UI/UI_GiantPoint";
    case GameRewardType::Giant: break;
    }
    return {};
}

Vec3 RewardHelper::GetTargetTrans(GameRewardType rewardType)
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    // Without the main screen there is no counter to aim at, and the origin stands in for it.
    if (!main)
        return Vec3(0);
    switch (rewardType) {
    case GameRewardType::Coin:
        // While the map hides the carrot counter, the icons land on Bar_Develop instead.
        return (IsCoveredByWarMap() ? main->Bar_Develop->GetNode() : main->powerNum->GetNode()).Position();
    case GameRewardType::Diamond: return main->diamond_txt->GetNode().Position();
    case GameRewardType::Iron: return main->budget_txt->GetNode().Position();
    case GameRewardType::Giant:
    case GameRewardType::GiantPoint: return main->giant_btn->GetNode().Position();
    }
    return Vec3(0);
}
