/*
 * Sends redeem codes to the server and pays the packages that come back. A code is kept as a claim
 * with its own key until an answer settles it; Settle then removes the claim, checks the whole
 * package, pays it and saves. Redeem and AskAgain share this path, and differ in that AskAgain has
 * no listener and shows no loading.
 */
#include "game/progression/RedeemReward.h"

#include "engine/base/Strings.h"
#include "game/cards/CardManager.h"
#include "game/core/ServerClaim.h"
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

// Pays the claim of the answer's key once: a second answer to the same key, as when a code not yet heard was sent
// again, finds it gone.
void Settle(const std::string& key, const ResponseBody<RedeemData>& answer, const RedeemReward::Answered& answered)
{
    // The claim goes before anything is paid, so whichever answer comes first is the only one to
    // pay.
    if (!ServerClaim::Take(PlayerData::Get().redeemClaims, key))
        return;
    std::optional<std::vector<RedeemReward>> rewards;
    // A refusal by the server leaves the rewards empty, but the claim is gone all the same and the
    // code is not asked for again.
    if (answer.IsSuccess() && RedeemError(answer.data->error_code) == RedeemError::None)
        rewards = RedeemReward::Check(answer.data->tools);
    // The server has spent the code, so the package is the player's now, whatever happens to the panel or the game.
    if (rewards)
        for (const RedeemReward& reward : *rewards)
            reward.Pay();
    // One save covers both the rewards and the removed claim, after all of them are in place.
    GameManager::SaveWithoutWaiting();
    if (answered && answer.IsSuccess())
        answered(*answer.data, rewards);
}

void Ask(const RedeemClaim& claim, RedeemReward::Answered answered, bool showLoading)
{
    ServerClaim::Send<RedeemData>(
        "redeem/use", {{"code", claim.code}, {"id", PlayerData::Get().redeemAsker}, {"key", claim.key}},
        [key = claim.key, answered](const ResponseBody<RedeemData>& answer) {
            // An answer that does not settle the claim leaves it in the list, where AskAgain will
            // find it. The key is captured by value because the claim itself may be gone by then.
            if (ServerClaim::Settles(answer))
                Settle(key, answer, answered);
        },
        showLoading);
}

} // namespace

void RedeemReward::Redeem(const std::string& code, Answered answered)
{
    PlayerData& player = PlayerData::Get();
    // The asker's id is made once, kept with the player, and sent with every code.
    if (player.redeemAsker.empty())
        player.redeemAsker = ServerClaim::NewKey();
    std::vector<RedeemClaim>& claims = player.redeemClaims;
    auto claim = std::ranges::find(claims, code, &RedeemClaim::code);
    if (claim == claims.end())
        claim = claims.insert(claims.end(), RedeemClaim{ServerClaim::NewKey(), code});
    Ask(*claim, std::move(answered), true);
}

void RedeemReward::AskAgain()
{
    // Walks a copy, because an answer may take its claim out of the real list while the loop is
    // running.
    for (const RedeemClaim& claim : std::vector(PlayerData::Get().redeemClaims))
        Ask(claim, nullptr, false);
}

std::optional<std::vector<RedeemReward>> RedeemReward::Check(const std::vector<BoxItem>& tools)
{
    if (tools.size() > mostItems)
        return std::nullopt;
    // What can still be added to each kind before an int overflows. Coins are bounded in minutes,
    // at 35,791,394, because Pay turns them into seconds. Giants have no entry, as their number is
    // an id.
    OrderedMap<GameRewardType, int64_t> room = {
        {GameRewardType::Coin, INT_MAX / secondsPerMinute},
        {GameRewardType::Diamond, int64_t(INT_MAX) - PlayerData::Get().diamond},
        {GameRewardType::Iron, int64_t(INT_MAX) - PlayerData::Get().budget},
        {GameRewardType::GiantPoint, int64_t(INT_MAX) - CardData::Get().giantPoint}};

    std::vector<RedeemReward> rewards;
    for (const BoxItem& tool : tools) {
        const std::vector<std::string_view> pieces = Split(tool.key, '_');
        const GameRewardType* type = kinds.Find(pieces.front());
        // This comes before the number is looked at, so an unknown kind is passed over even if the
        // rest of its key is malformed.
        if (!type)
            continue;
        // A bare "coins" counts as 1. A number that cannot be read becomes 0, and the next test
        // refuses it.
        const int num = pieces.size() == 1 ? 1 : ParseNumber<int>(pieces[1]).value_or(0);
        if (pieces.size() > 2 || num <= 0 || tool.count <= 0)
            return std::nullopt;

        const bool isGiant = *type == GameRewardType::Giant;
        // "diamonds_50" with a count of 3 gives 150. The product is taken in 64 bits, where two
        // ints cannot overflow. For a giant the count is ignored.
        const int64_t amount = isGiant ? num : int64_t(num) * tool.count;
        // The room shrinks with each item, so two items that would fit singly but not together
        // refuse the package. Nothing has been paid at this point.
        if (isGiant ? !CardManager::Instance().giantDict.contains(std::to_string(num)) : (room[*type] -= amount) < 0)
            return std::nullopt;
        rewards.push_back({*type, int(amount)});
    }
    return rewards;
}

void RedeemReward::Pay() const
{
    switch (type) {
    // The product stays within an int only for an amount that has passed Check.
    case GameRewardType::Coin: GameManager::Instance().AddSecondPower(amount * secondsPerMinute, reason); break;
    case GameRewardType::Diamond: PlayerData::Get().GainDiaond(amount, reason); break;
    case GameRewardType::Iron: PlayerData::Get().GainBudget(amount, reason); break;
    case GameRewardType::GiantPoint: CardData::Get().GainPoint(amount, reason); break;
    case GameRewardType::Giant: CardManager::Instance().GainCard(std::to_string(amount), false, reason); break;
    }
}
