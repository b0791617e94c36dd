/*
 * Runs the carrot fields: which are ripe, which one is growing and how long the others wait. The
 * record's foodTransList fixes the order of the fields, foodStateDict says which are ripe and
 * foodIndex points at the one whose turn it is. GenerateFood brings these into line with the level
 * and credits time spent away, then SetFoodShow passes the result to the markers. One carrot
 * counts down at a time.
 */
#include "game/cards/CardManager.h"
#include "game/data/SavedTime.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Food.h"
#include "game/warmap/panels/UI_FoodPopups.h"

#include <algorithm>

namespace {

constexpr int carrotsPerLevel = 3;
constexpr int baseAwardSeconds = 3600;

// The number in a carrot's tag, "food2" giving 2.
int CarrotNumber(std::string_view tag)
{
    // In "food2" the last 'd' is at index 3, so the number is read from index 4. A tag without a
    // 'd' or without a number after it gives 0.
    const size_t letter = tag.rfind('d');
    return letter == std::string_view::npos ? 0 : ParseNumber<int>(tag.substr(letter + 1)).value_or(0);
}

bool IsCarrotTag(std::string_view tag)
{
    return tag == "food1" || tag == "food2" || tag == "food3";
}

// Whole minutes of a giant effect's second coefficient, summed over its entries.
int WholeSecondTotal(EffectType type)
{
    // Each entry is truncated before it is added, so two entries of 1.5 give 2 and not 3.
    int sum = 0;
    for (const AdditionData& entry : CardManager::Instance().Additions(type))
        sum += int(entry.coe2);
    return sum;
}

// Every carrot of the level has a state, and no key of another level keeps one.
void MatchStatesToFields(WarData& record)
{
    const std::vector<std::string>& fields = record.foodTransList;
    OrderedMap<std::string, bool> states;
    for (const auto& [key, grown] : record.foodStateDict)
        if (std::ranges::find(fields, key) != fields.end())
            states[key] = grown;
    for (const std::string& key : fields)
        if (!states.contains(key))
            states[key] = false;
    record.foodStateDict = std::move(states);
    // An index left from a longer list would point past the end, so it goes back to the first
    // field.
    if (record.foodIndex < 0 || record.foodIndex >= std::ssize(fields))
        record.foodIndex = 0;
}

} // namespace

// A first showing takes the fields from the map text and sets up their states; a later one
// rebuilds the markers from the saved list. Either way the states are matched to the fields before
// SetFoodShow reads them.
void WarManager::GenerateFood(bool isFirstShowWar)
{
    WarData& record = WarData::Get();
    if (isFirstShowWar) {
        // Pairs of key and number, in the order of the map text.
        std::vector<std::pair<std::string, int>> fields;
        for (const MapArea& area : map->areas)
            if (IsCarrotTag(area.tag)) {
                fields.emplace_back(area.Key(), CarrotNumber(area.tag));
                ShowObject(ObjectType::Food, area.row, area.column, area.tag);
            }
        // Turns follow the number in the tag, not the place in the text. Fields with equal numbers
        // keep their order in the text.
        std::ranges::stable_sort(fields, {}, &std::pair<std::string, int>::second);
        record.foodTransList.clear();
        for (const auto& [key, number] : fields)
            record.foodTransList.push_back(key);

        // On the first level the first carrot starts out ripe, unless the record already has a
        // state for it.
        if (record.curWarLevel == 1) {
            for (size_t i = 0; i < record.foodTransList.size(); ++i)
                if (!record.foodStateDict.contains(record.foodTransList[i]))
                    record.foodStateDict[record.foodTransList[i]] = i == 0;
            record.foodGrowupBeginTime = SavedTime::Now();
        } else {
            // The carrots of the last level pass their states on by position; the growth under way goes on.
            std::vector<bool> kept;
            for (const auto& [key, grown] : record.foodStateDict)
                kept.push_back(grown);
            // The states are copied out before the clear because the new level's keys differ. Old
            // states of ripe, unripe, ripe go to the first three new fields in that order, and a
            // field beyond the old count starts unripe.
            record.foodStateDict.clear();
            for (size_t i = 0; i < record.foodTransList.size(); ++i)
                record.foodStateDict[record.foodTransList[i]] = i < kept.size() && kept[i];
        }
        MatchStatesToFields(record);
        SetFoodShow();
        record.lastHavestTime = SavedTime::Now();
        GameManager::Save();
        return;
    }

    // The tag is rebuilt from the position in the saved list, which was sorted by number: the
    // second entry becomes "food2".
    for (size_t i = 0; i < record.foodTransList.size(); ++i)
        if (const auto area = AreaKey::Parse(record.foodTransList[i]))
            ShowObject(ObjectType::Food, area->row, area->column, fmt::format("food{}", i + 1));
    MatchStatesToFields(record);
    // The exchange also resets the flag, so only one build skips the growth for time away.
    if (std::exchange(exitFromBattle, false)) {
        SetFoodShow();
        return;
    }

    // What grew while the player was away, counted from the last harvest.
    const double away = record.GetOfflineTime();
    const double growth = GetTotalGrowupTime();
    // With a growth time of 1000 seconds, 2500 seconds away ripen two carrots, and 3000 or more
    // ripen every one.
    int ripened = away >= carrotsPerLevel * growth ? int(record.foodTransList.size())
                  : away >= 2 * growth             ? 2
                  : away >= growth                 ? 1
                                                   : 0;
    // Carrots that are ripe already do not use up the count, so the growth goes to the next unripe
    // ones in field order.
    for (const std::string& key : record.foodTransList)
        if (ripened > 0 && !record.foodStateDict.ValueOr(key, false)) {
            record.foodStateDict[key] = true;
            --ripened;
        }
    SetFoodShow();
}

// Tells each marker whether it is ripe or counting down. The carrot at foodIndex counts if it is
// unripe; otherwise the first unripe one does, without foodIndex being changed.
void WarManager::SetFoodShow()
{
    const WarData& record = WarData::Get();
    std::vector<Ref<UI_Food>> carrots;
    for (const std::string& key : record.foodTransList) {
        const auto area = AreaKey::Parse(key);
        // A null is kept for a field without a marker, so that positions here still match those in
        // foodTransList.
        carrots.push_back(area ? GetCurAreaFood(area->row, area->column) : nullptr);
    }
    const auto grown = [&](size_t k) { return record.foodStateDict.ValueOr(record.foodTransList[k], false); };

    if (FoodAllGrowup()) {
        for (size_t k = 0; k < carrots.size(); ++k)
            if (carrots[k] && grown(k))
                carrots[k]->IsGrowup = true;
        return;
    }
    bool counting = false;
    for (size_t k = 0; k < carrots.size(); ++k) {
        UI_Food* carrot = carrots[k].Get();
        if (!carrot)
            continue;
        if (grown(k)) {
            carrot->IsGrowup = true;
            continue;
        }
        carrot->InitSprite();
        carrot->BeginCutdown = int(k) == record.foodIndex && !carrot->IsGrowup;
        counting = counting || carrot->BeginCutdown;
    }
    if (counting)
        return;
    // Reached when the carrot at foodIndex is ripe or has no marker; without this step nothing
    // would grow.
    for (const Ref<UI_Food>& carrot : carrots)
        if (carrot && !carrot->IsGrowup && !carrot->BeginCutdown) {
            carrot->BeginCutdown = true;
            return;
        }
}

int WarManager::GetTotalGrowupTime() const
{
    // The card total is in minutes and the configured time in seconds: 1200 seconds with a total
    // of 5 give 900. A large total can take the result below zero.
    return warConfig.foodGrowupTime - 60 * CardManager::Instance().WholeTotal(EffectType::CarrotGrowthTime);
}

double WarManager::GetFoodGrowupRestTime(float _duration, const std::string& _beginTime) const
{
    return float(SavedTime::SecondsLeft(_beginTime, _duration));
}

// Starts from the time left on the growing carrot and adds one full growth for each unripe carrot
// in between. With 100 seconds left and a growth time of 600, the next carrot waits 100 and the
// one after it 700, or also 100 if the one between is ripe. The growing carrot itself and an
// unknown key give 0.
double WarManager::GetFoodWaitTime(const std::string& key) const
{
    const WarData& record = WarData::Get();
    const int count = int(record.foodTransList.size());
    const auto grownAt = [&](int k) { return record.foodStateDict.ValueOr(record.foodTransList[k], false); };
    // The one growing now, as the carrots show it: the next in turn, or else the first that is not ripe.
    int growing = record.foodIndex;
    if (growing < 0 || growing >= count || grownAt(growing)) {
        growing = -1;
        for (int k = 0; k < count && growing < 0; ++k)
            if (!grownAt(k))
                growing = k;
    }
    if (growing < 0)
        return 0;
    const double growth = std::max(0, GetTotalGrowupTime());
    double wait = GetFoodGrowupRestTime(float(growth), record.foodGrowupBeginTime);
    for (int step = 1; step < count; ++step) {
        // The turn wraps round, so fields before the growing one come after the last.
        const int k = (growing + step) % count;
        if (record.foodTransList[k] == key)
            return wait;
        if (!grownAt(k))
            wait += growth;
    }
    return 0;
}

// Moves on at least one field, then past ripe ones. From index 0 with only the third of three
// unripe, it steps to 1 and stops at 2.
void WarManager::GetNextFoodIndex()
{
    WarData& record = WarData::Get();
    const int count = int(record.foodTransList.size());
    if (count == 0)
        return;
    const auto grownAt = [&](int index) { return record.foodStateDict.ValueOr(record.foodTransList[index], false); };
    record.foodIndex = (record.foodIndex + 1) % count;
    // At most one pass: with every carrot grown it stops where it began.
    for (int step = 1; step < count && grownAt(record.foodIndex); ++step) {
        record.foodIndex = (record.foodIndex + 1) % count;
        GameManager::Save();
    }
}

// Gives the turn to the field with this key; an unknown key leaves it where it was.
void WarManager::GetNextFoodIndex(const std::string& _pos)
{
    WarData& record = WarData::Get();
    for (size_t i = 0; i < record.foodTransList.size(); ++i)
        if (record.foodTransList[i] == _pos) {
            record.foodIndex = int(i);
            GameManager::Save();
        }
}

int WarManager::GetFoodAwardTime() const
{
    // A card total of 5 minutes raises the 3600 seconds to 3900.
    return baseAwardSeconds + 60 * CardManager::Instance().WholeTotal(EffectType::CarrotIncome);
}

int WarManager::GetFoodAwardTime_Prob() const
{
    return 60 * WholeSecondTotal(EffectType::LuckyCarrotHarvest);
}

// Also true when there are no carrots at all, in which case SetFoodShow starts no countdown.
bool WarManager::FoodAllGrowup() const
{
    return std::ranges::all_of(WarData::Get().foodStateDict, [](const auto& entry) { return entry.second; });
}

void WarManager::GetFood(int _targetRow, int _targetColumn)
{
    const Ref<UI_Food> carrot = GetCurAreaFood(_targetRow, _targetColumn);
    if (!carrot)
        return;
    const std::string key = fmt::format("{}-{}", _targetRow, _targetColumn);
    // A ripe carrot opens the harvest popup. An unripe one opens the pouring popup, which is told
    // whether this carrot is growing now or still waits its turn.
    if (carrot->IsGrowup) {
        foodPopups->Get<UI_FoodPopups>()->Refresh(key, false, -1);
        foodPopups->SetActive(true);
    } else {
        foodPourPopups->Get<UI_FoodPourPopups>()->Refresh(carrot->BeginCutdown, carrot, key, false);
        foodPourPopups->SetActive(true);
    }
}

Ref<UI_Food> WarManager::GetCurAreaFood(int _targetRow, int _targetColumn) const
{
    const Ref<Node> marker = MarkerOn(foodList, _targetRow, _targetColumn);
    return marker ? marker->Get<UI_Food>() : nullptr;
}

// Tests the tags of marker nodes, which are capitalised, unlike the "food1" to "food3" of the map
// text that IsCarrotTag accepts.
ObjectType WarManager::GetCurAreaFoodType(const Node& _food) const
{
    if (_food.tag == "Food1" || _food.tag == "Food2" || _food.tag == "Food3")
        return ObjectType::Food;
    if (_food.tag == "FoodTime")
        return ObjectType::FoodTime;
    return _food.tag == "FoodDouble" ? ObjectType::FoodDouble : ObjectType::Null;
}
