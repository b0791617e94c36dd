#include "game/cards/GiantDraw.h"

#include "engine/platform/Random.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/Balance.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"

#include <algorithm>

namespace {

// The tutorial goes on to point at this giant, and deals none of the others.
const std::string guideGiantId = "29";
const GiantDraw::Ids keptFromGuide = {"3", "11", "14"};

int& CounterOf(bool isSingle)
{
    return isSingle ? CardData::Get().singleDrawCounter : CardData::Get().multDrawCounter;
}

int CertainAt(bool isSingle)
{
    const CardConfig& config = ConfigManager::Instance().cardConfig;
    return isSingle ? config.singleDrawCount : config.multDrawCount;
}

void ReplaceAny(GiantDraw::Ids& ids, const GiantDraw::Ids& pool)
{
    const int position = Random::Range(0, int(ids.size()));
    ids[position] = CardUtils::GetRanGiantId(pool);
}

void CountAndForce(GiantDraw::Ids& ids, bool isSingle, bool isRedraw)
{
    if (!isRedraw)
        ++CounterOf(isSingle);
    // From the stated draw on, not only at it: a kill before a draw is finished leaves the count at its mark, and
    // the SSSR that it promised must still come with the next.
    if (CounterOf(isSingle) >= CertainAt(isSingle) && CardUtils::IsDrawSSSR(ids) < 0)
        ReplaceAny(ids, CardManager::Instance().giantSSSR);
    GameManager::Save();
}

} // namespace

GiantDraw::Ids GiantDraw::PickSingle(bool isRedraw)
{
    Ids ids{CardUtils::GetRanGiantId()};
    CountAndForce(ids, true, isRedraw);
    return ids;
}

GiantDraw::Ids GiantDraw::PickFive(bool isRedraw)
{
    Ids ids(drawCount);
    for (std::string& id : ids)
        id = CardUtils::GetRanGiantId();
    if (!CardUtils::IsDrawSR(ids))
        ReplaceAny(ids, CardManager::Instance().giantSR);
    CountAndForce(ids, false, isRedraw);
    return ids;
}

GiantDraw::Ids GiantDraw::PickForGuide()
{
    Ids ids;
    while (ids.size() < drawCount)
        if (std::string id = CardUtils::GetRanGiantId(); !CardUtils::IsDrawTargetGiant(keptFromGuide, id))
            ids.push_back(std::move(id));
    if (!CardUtils::IsDrawTargetGiant(ids, guideGiantId))
        ReplaceAny(ids, {guideGiantId});
    if (const int position = CardUtils::IsDrawSSSR(ids); position >= 0)
        ids[position] = CardUtils::GetRanGiantId(CardManager::Instance().giantSSR);
    return ids;
}

GiantDraw::Ids GiantDraw::PickForDeveloper()
{
    const CardManager& cards = CardManager::Instance();
    Ids ids;
    for (const Ids* pool : {&cards.giantR, &cards.giantSR, &cards.giantSSR, &cards.giantSSSR, &cards.giantSSSR})
        ids.push_back(CardUtils::GetRanGiantId(*pool));
    return ids;
}

void GiantDraw::CheckMustDrawSSSRCount(bool isSingle, const Ids& kept)
{
    if (CardUtils::IsDrawSSSR(kept) >= 0)
        CounterOf(isSingle) = 0;
    GameManager::Save();
}

int GiantDraw::DrawsUntilSSSR(bool isSingle)
{
    // A count past its mark promises the SSSR with the next draw, not in a negative number of draws.
    return std::max(1, CertainAt(isSingle) - CounterOf(isSingle));
}

void GiantDraw::TakeBack(const Ids& newGiants, int points)
{
    CardData& cards = CardData::Get();
    // The giants go whatever the points, or the redraw would deal on top of them; points that are no longer there are
    // reported and not taken.
    BalanceAllows(cards.giantPoint, points, false, "giant points", "redraw");
    cards.giantPoint -= std::clamp(points, 0, cards.giantPoint);
    for (const std::string& id : newGiants) {
        std::erase(cards.giant, id);
        std::erase(cards.unturnedGiant, id);
        cards.giantStar.erase(id);
        std::erase_if(cards.group, [&](const std::string& groupId) {
            const GroupConfig* group = CardManager::Instance().groupDict.Find(groupId);
            return group && CardUtils::IsDrawTargetGiant(group->giantGroupId, id);
        });
    }
    GameManager::Save();
}
