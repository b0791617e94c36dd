#include "game/progression/RedeemReward.h"

#include "engine/base/Strings.h"
#include "game/cards/CardManager.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "protocol/RedeemData.h"

#include <climits>

namespace {

constexpr std::string_view reason = "兑换码获取";
constexpr int secondsPerMinute = 60;
constexpr size_t mostItems = 32;

const OrderedMap<std::string_view, GameRewardType> kinds = {{"coins", GameRewardType::Coin},
                                                            {"diamonds", GameRewardType::Diamond},
                                                            {"frozen", GameRewardType::Iron},
                                                            {"giantPoints", GameRewardType::GiantPoint},
                                                            {"giant", GameRewardType::Giant}};

} // namespace

std::optional<std::vector<RedeemReward>> RedeemReward::Check(const std::vector<BoxItem>& tools)
{
    if (tools.size() > mostItems)
        return std::nullopt;
    OrderedMap<GameRewardType, int64_t> room = {
        {GameRewardType::Coin, INT_MAX / secondsPerMinute},
        {GameRewardType::Diamond, int64_t(INT_MAX) - PlayerData::Get().diamond},
        {GameRewardType::Iron, int64_t(INT_MAX) - PlayerData::Get().budget},
        {GameRewardType::GiantPoint, int64_t(INT_MAX) - CardData::Get().giantPoint}};

    std::vector<RedeemReward> rewards;
    for (const BoxItem& tool : tools) {
        const std::vector<std::string_view> pieces = Split(tool.key, '_');
        const GameRewardType* type = kinds.Find(pieces.front());
        if (!type)
            continue;
        const int num = pieces.size() == 1 ? 1 : ParseNumber<int>(pieces[1]).value_or(0);
        if (pieces.size() > 2 || num <= 0 || tool.count <= 0)
            return std::nullopt;

        const bool isGiant = *type == GameRewardType::Giant;
        const int64_t amount = isGiant ? num : int64_t(num) * tool.count;
        if (isGiant ? !CardManager::Instance().giantDict.contains(std::to_string(num)) : (room[*type] -= amount) < 0)
            return std::nullopt;
        rewards.push_back({*type, int(amount)});
    }
    return rewards;
}

void RedeemReward::Pay() const
{
    switch (type) {
    case GameRewardType::Coin: GameManager::Instance().AddSecondPower(amount * secondsPerMinute, reason); break;
    case GameRewardType::Diamond: PlayerData::Get().GainDiaond(amount, reason); break;
    case GameRewardType::Iron: PlayerData::Get().GainBudget(amount, reason); break;
    case GameRewardType::GiantPoint: CardData::Get().GainPoint(amount, reason); break;
    case GameRewardType::Giant: CardManager::Instance().GainCard(std::to_string(amount), false, reason); break;
    }
}
