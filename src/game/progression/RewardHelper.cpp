#include "game/progression/RewardHelper.h"

#include "engine/base/Log.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"

namespace {

void LogUnknown(GameRewardType rewardType, const std::string& coe)
{
    Log::Error("得到奖励icon出错：{}-{}", NameOf(rewardType), coe);
}

} // namespace

Sprite RewardHelper::GetIcon(GameRewardType rewardType, const std::string& coe)
{
    switch (rewardType) {
    case GameRewardType::Coin: return Sprite::Load("Sprites/Icon/power");
    case GameRewardType::Diamond: return Sprite::Load("Sprites/Icon/diamond");
    case GameRewardType::Iron: return Sprite::Load("Sprites/Icon/iron");
    case GameRewardType::GiantPoint: return Sprite::Load("Sprites/Icon/giant_point");
    case GameRewardType::Giant: return CardUtils::GetSprite(coe);
    }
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
