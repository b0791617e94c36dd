/*
 * Lists, defaults and checks the stored war map, and measures the time since the last harvest.
 * Stored texts are checked in Validate before the game relies on them as area keys or times.
 * GetOfflineTime and ClearSaveData change the record and then ask GameManager for a save.
 */
#include "game/data/WarData.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "game/data/Config.h"
#include "game/data/SavedTime.h"
#include "game/economy/GameManager.h"

namespace {

constexpr std::string_view startArea = "1-2";

bool IsAreaOrNone(std::string_view key)
{
    const auto pieces = Split(key, '-');
    // An empty key means no area. "1-2" passes, while "1-2-3" fails for its third piece.
    return key.empty() || (pieces.size() == 2 && ParseNumber<int>(pieces[0]) && ParseNumber<int>(pieces[1]));
}

} // namespace

void WarData::RecordFields(FieldList& fields)
{
    FIELDS(curWarLevel, curArea, areaOutlineList, areaOccupyDict, areaShowDict, foodTransList, foodTimeDict,
           foodDoubleTransList, miracleTransDict, diamondMineTransDict, ironMineTransDict, enemyTransDict, enemyCount,
           isCompletedInit, curBattleArea, foodIndex, foodGrowupBeginTime, foodStateDict, lastHavestTime, farmData,
           warConfigMD5);
}

void WarData::SetDefaults()
{
    curArea = startArea;
    foodIndex = 1;
}

void WarData::Validate() const
{
    // Lowering openWarLevel must not make a good save bad.
    const bool hasMap =
        curWarLevel <= Config::Get().openWarLevel || Resources::ReadText(fmt::format("Config/War/war{}", curWarLevel));
    Require(curWarLevel >= 1 && hasMap, "curWarLevel");
    Require(IsAreaOrNone(curArea), "curArea");
    Require(IsAreaOrNone(curBattleArea), "curBattleArea");

    // The index outlasts the list, which is empty between levels.
    constexpr size_t usualCarrots = 3;
    // With both containers empty the bound is 3 - 1 = 2; with five fields it is 4. As the maximum
    // is at least 3, the unsigned subtraction cannot wrap.
    RequireWithin(foodIndex, 0, std::max({foodTransList.size(), foodStateDict.size(), usualCarrots}) - 1, "foodIndex");
    if (!foodGrowupBeginTime.empty())
        RequireTimeText(foodGrowupBeginTime, "foodGrowupBeginTime");
    if (!lastHavestTime.empty())
        RequireTimeText(lastHavestTime, "lastHavestTime");
}

double WarData::GetOfflineTime()
{
    // An existing stamp is only read, not moved.
    if (!lastHavestTime.empty())
        return SavedTime::SecondsSince(lastHavestTime);
    constexpr double firstAbsence = 40000;
    lastHavestTime = SavedTime::Now();
    GameManager::Save();
    return firstAbsence;
}

// The carrot's index, start time and ripeness stay, as do the level and farmData, so foodIndex may
// refer to a list that is empty for now.
void WarData::ClearSaveData()
{
    curArea = startArea;
    curBattleArea.clear();
    areaOutlineList.clear();
    areaOccupyDict.clear();
    areaShowDict.clear();
    foodTransList.clear();
    foodTimeDict.clear();
    foodDoubleTransList.clear();
    miracleTransDict.clear();
    diamondMineTransDict.clear();
    ironMineTransDict.clear();
    enemyTransDict.clear();
    GameManager::Save();
}
