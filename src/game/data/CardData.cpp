/*
 * Records which giants and groups are owned, their stars, the slots and the giant points, and
 * checks them as a whole in Validate. The list `giant` keeps the order of gaining and giantStar
 * the star of each, so both must change together. The changing methods alter the data, then save,
 * and those that report to Counter do so last.
 */
#include "game/data/CardData.h"

#include "engine/base/Strings.h"
#include "game/cards/CardConfig.h"
#include "game/core/Counter.h"
#include "game/data/Balance.h"
#include "game/data/Config.h"
#include "game/economy/GameManager.h"

void CardData::RecordFields(FieldList& fields)
{
    FIELDS(isFirstMultDraw, giantPoint, giant, group, giantStar, slotDict, firstDrawSR, firstDrawSSR, firstDrawSSSR,
           addGiantPointCount, singleDrawCount, singleDrawBeginTime, addGiantPointBeginTime, sortType, unlockNewGroup,
           unlockNewGiant, singleDrawCounter, multDrawCounter, showFinishDrawConfirmPage, unturnedGiant);
}

void CardData::Validate() const
{
    Require(giantPoint >= 0, "giantPoint");
    // A giant without an entry in giantStar counts as star 0, which is below the least allowed, so
    // this also finds a missing star.
    for (const std::string& id : giant)
        RequireWithin(giantStar.ValueOr(id, 0), 1, CardConfig::highestStar, "giantStar");
    // The slots are either all absent, to be filled in by GetSlotGiantId, or exactly "1" to "10":
    // each must be there, and the size limit below leaves no room for another key.
    for (int slot = 1; slot <= Config::industryCount; ++slot)
        Require(slotDict.empty() || slotDict.contains(std::to_string(slot)), "slotDict");
    Require(slotDict.size() <= Config::industryCount, "slotDict");
    RequireTimeText(singleDrawBeginTime, "singleDrawBeginTime");
    RequireTimeText(addGiantPointBeginTime, "addGiantPointBeginTime");
}

void CardData::AddEmptySlots()
{
    for (int slot = 1; slot <= Config::industryCount; ++slot)
        slotDict.Insert(std::to_string(slot), {});
}

std::string CardData::GetSlotGiantId(std::string_view slotId)
{
    if (slotDict.empty())
        AddEmptySlots();
    return slotDict.at(slotId);
}

void CardData::GainGiant(const std::string& giantId, int star)
{
    // Insert refuses an id that is there already, and the throw comes before the list is touched,
    // so no giant is listed twice.
    if (!giantStar.Insert(giantId, star))
        throw std::logic_error(fmt::format("the giant {} is owned already", giantId));
    giant.push_back(giantId);
    GameManager::Save();
}

void CardData::GainGroup(const std::string& groupId)
{
    group.push_back(groupId);
    GameManager::Save();
}

void CardData::GainPoint(int point, std::string_view method)
{
    if (!BalanceAllows(giantPoint, point, true, "giant points", method))
        return;
    giantPoint += point;
    GameManager::Save();
    Counter::OnHeroPointChange(point, true, method);
}

void CardData::UpgradeStar(const std::string& giantId)
{
    const int star = ++giantStar.at(giantId);
    GameManager::Save();
    // The raise is saved by now, so an id that is not a number costs only the report. A rise from
    // 2 to 3 reports 3, 2 and a gain of 1.
    if (const auto id = ParseNumber<int>(giantId))
        Counter::OnLevelUp(LevelUp::giant, *id, star, star - 1, 1);
    else
        Log::Warning("the new star of the giant \"{}\" is not reported: its id is no number", giantId);
}

bool CardData::ConsumePoint(int point)
{
    // A plain shortage returns false without a log; a negative cost gets past the first test and
    // is refused and logged by BalanceAllows.
    if (giantPoint < point || !BalanceAllows(giantPoint, point, false, "giant points", "伟人点消耗_培养伟人"))
        return false;
    giantPoint -= point;
    GameManager::Save();
    Counter::OnHeroPointChange(point, false, "伟人点消耗_培养伟人");
    return true;
}
