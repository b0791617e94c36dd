/*
 * Puts the war map's objects on their areas, tells what stands where, opens their popups, starts
 * battles and moves on to the next level. WarData's records come first: on a level's first showing
 * the Generate methods fill them from the map's tagged areas, and on later showings they read only
 * the records. ShowObject then makes a marker under the area's node and files it in the list of
 * its kind. GetObjectType answers from the records, whereas MarkerOn and the lookups built on it
 * search the marker lists, so the two have to be kept in step.
 */
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleEnemyConfig.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMode.h"
#include "game/cards/CardManager.h"
#include "game/core/AssetsManager.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/MarkerLabel.h"
#include "game/warmap/panels/UI_Food.h"
#include "game/warmap/panels/UI_MinePopups.h"
#include "game/warmap/panels/UI_VillagePopups.h"
#include "game/warmap/panels/UI_War.h"

namespace {

// The marker of each kind, and the tag it carries when the template's is not kept.
struct MarkerKind {
    ObjectType type;
    std::string_view prefab, tag;
};

// Null has no row, so ShowObject makes nothing for it. An empty tag leaves the template's own in
// place, except that ShowObject gives Food the tag that its caller passes.
constexpr MarkerKind markerKinds[] = {
    {ObjectType::Food, "Prefabs/UI/UI_Food", ""},
    {ObjectType::FoodTime, "Prefabs/UI/UI_FoodTime", "FoodTime"},
    {ObjectType::FoodDouble, "Prefabs/UI/UI_FoodDouble", "FoodDouble"},
    {ObjectType::DiamondMine, "Prefabs/UI/UI_DiamondMine", "DiamondMine"},
    {ObjectType::IronMine, "Prefabs/UI/UI_IronMine", "IronMine"},
    {ObjectType::Enemy, "Prefabs/UI/UI_Enemy", ""},
    {ObjectType::Miracle, "Prefabs/UI/UI_WarMiracle", ""},
};

const MarkerKind* KindOf(ObjectType type)
{
    for (const MarkerKind& kind : markerKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// Takes any map keyed by "ROW-COLUMN", whatever its values, and passes over keys that do not
// parse. ShowObject looks up the value it needs by itself, so the entries have to be in the record
// before this runs.
template <class Map>
void ShowKeys(WarManager& war, const Map& entries, ObjectType type)
{
    for (const auto& [key, value] : entries)
        if (const auto area = AreaKey::Parse(key))
            war.ShowObject(type, area->row, area->column, "");
}

// The objects of a kind that hold an amount: read from the map on the level's first showing, and from the record after.
void PlaceAmounts(WarManager& war, bool isFirstShowWar, std::string_view tag, OrderedMap<std::string, int>& record,
                  ObjectType type)
{
    // An area whose field 5 is no number is recorded with 0 and still gets its marker. An entry
    // already there is overwritten, not doubled.
    if (isFirstShowWar)
        for (const MapArea& area : war.CurrentMap()->areas)
            if (area.tag == tag)
                record[area.Key()] = ParseNumber<int>(area.Field(5)).value_or(0);
    ShowKeys(war, record, type);
}

void SetText(Node& marker, const std::string& words)
{
    // A marker without a text is left as it is.
    if (const Ref<Text> text = marker.GetInChildren<Text>())
        text->SetText(words);
}

// Opens the popup of the object on an area with the amount that the map gave it.
template <class Popup>
void OpenPopup(Node& popups, const OrderedMap<std::string, int>& amounts, int row, int column)
{
    popups.SetActive(true);
    // An area that the record does not hold opens the popup with 0.
    popups.Get<Popup>()->Init(row, column, amounts.ValueOr(AreaKey{row, column}.ToString(), 0));
}

} // namespace

void WarManager::GenerateEnemy(bool isFirstShowWar)
{
    WarData& record = WarData::Get();
    if (!isFirstShowWar) {
        ShowKeys(*this, record.enemyTransDict, ObjectType::Enemy);
        return;
    }
    for (const MapArea& area : map->areas) {
        if (area.tag != "enemy")
            continue;
        // The camp is kept as one string of three parts: "12" and "3" with an empty field 7 give
        // "12-3-grass". BeginBattle refuses a camp that does not split into exactly three, so no
        // part may contain a "-" itself.
        const std::string_view scene = area.Field(7).empty() ? "grass" : area.Field(7);
        record.enemyTransDict[area.Key()] = fmt::format("{}-{}-{}", area.Field(5), area.Field(6), scene);
        // Comes after the entry is written, because ShowObject reads the camp's group and level
        // back from the record.
        ShowObject(ObjectType::Enemy, area.row, area.column, "");
    }
    // The number of camps that the level starts with. Later showings return before this line and
    // leave it alone, so BeginBattle can subtract the remaining camps from it.
    record.enemyCount = int(record.enemyTransDict.size());
    GameManager::Save();
}

void WarManager::GenerateDiamondMine(bool isFirstShowWar)
{
    PlaceAmounts(*this, isFirstShowWar, "diamond", WarData::Get().diamondMineTransDict, ObjectType::DiamondMine);
}

void WarManager::GenerateIronMine(bool isFirstShowWar)
{
    PlaceAmounts(*this, isFirstShowWar, "iron", WarData::Get().ironMineTransDict, ObjectType::IronMine);
}

void WarManager::GenerateMiracle(bool isFirstShowWar)
{
    WarData& record = WarData::Get();
    if (!isFirstShowWar)
        return ShowKeys(*this, record.miracleTransDict, ObjectType::Miracle);
    for (const MapArea& area : map->areas)
        if (IsMiracleTag(area.tag)) {
            // The id goes in first, as ShowObject looks it up to choose the picture and the name.
            record.miracleTransDict[area.Key()] = MiracleIdOf(area.tag);
            ShowObject(ObjectType::Miracle, area.row, area.column, "");
        }
}

// Makes the marker as a child of its area and returns it, or null when the kind has no template or
// the area no node. It writes nothing to the record, and it does not look for a marker already
// there: a second call for the same area adds a second one. `foodTag` counts only for Food.
Ref<Node> WarManager::ShowObject(ObjectType objectType, int row, int column, const std::string& foodTag)
{
    const MarkerKind* kind = KindOf(objectType);
    const Ref<Node> area = AreaAt(row, column);
    if (!kind || !area)
        return nullptr;
    const Ref<Node> marker = Templates::Instantiate(kind->prefab, area.Get());
    marker->SetLocalPosition({0, 0, 0});
    marker->SetSiblingIndex(1);
    if (!kind->tag.empty())
        marker->tag = kind->tag;

    const WarData& record = WarData::Get();
    const std::string key = fmt::format("{}-{}", row, column);
    switch (objectType) {
    case ObjectType::Food:
        marker->tag = foodTag;
        foodList.push_back(marker);
        break;
    case ObjectType::FoodTime:
        // The amount is in seconds, and the division drops the remainder: 1800 shows 30 minutes,
        // 90 shows 1.
        SetText(*marker, Word("x分钟收益", record.foodTimeDict.ValueOr(key, 0) / 60));
        foodTimeList.push_back(marker);
        break;
    case ObjectType::FoodDouble:
        SetText(*marker, Word("全体收益加倍"));
        foodDoubleList.push_back(marker);
        break;
    case ObjectType::DiamondMine: diamondMineList.push_back(marker); break;
    case ObjectType::IronMine: ironMineList.push_back(marker); break;
    case ObjectType::Enemy: {
        const std::string camp = record.enemyTransDict.ValueOr(key, {});
        // The parts are views into `camp`, so it has to stay a named local that outlives them.
        // "12-3-grass" gives the group "12" and the text "LV.3".
        const std::vector<std::string_view> parts = Split(camp, '-');
        const std::string group(parts.empty() ? std::string_view() : parts[0]);
        // A camp whose group has no configuration, or one without an icon name, keeps the
        // template's picture and leaves a warning in the log. It still shows its level and joins
        // the list.
        if (const auto config = AssetsManager::FindBattleEnemy(group); config && !config->enemyIconName.empty()) {
            const Ref<Image> picture = marker->Find("Enemy_img")->Get<Image>();
            picture->SetSprite(fmt::format("Sprites/War/{}_{}", config->enemyIconName, Random::Range(1, 3)));
            picture->SetNativeSize();
        } else {
            Log::Warning("敌人配置文件不存在：{}-{}-{}", row, column, group);
        }
        SetText(*marker, Format("LV.{0}", parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(0) : 0));
        enemyList.push_back(marker);
        break;
    }
    case ObjectType::Miracle: {
        const Equipment& miracle =
            EquipmentManager::Instance().getEquipmentInfo(record.miracleTransDict.ValueOr(key, 0));
        if (const Ref<Image> picture = marker->Get<Image>())
            picture->SetSprite(miracle.GetIconPath());
        SetText(*marker, Word(miracle.Name));
        miracleList.push_back(marker);
        break;
    }
    case ObjectType::Null: break;
    }
    if (const Ref<Node> label = marker->Find("Label"); label && labelLayer)
        label->Add<MarkerLabel>().Follow(*marker, *labelLayer);
    // A carrot's countdown joins the labels, where neither the rows in front nor the avatar standing below can cover
    // it, as "Countdown ROW-COLUMN".
    if (const Ref<UI_Food> food = marker->Get<UI_Food>(); food && food->cutdown_txt && labelLayer)
        if (Node* clock = food->cutdown_txt->GetNode().Parent(); clock && clock != marker.Get()) {
            // The parent is known to be a node of its own here. If the text hung directly under
            // the marker, the marker would be told to follow itself.
            clock->name = "Countdown " + key;
            clock->Add<MarkerLabel>().Follow(*marker, *labelLayer);
        }
    return marker;
}

// Answers from the records alone, so it works whether or not a marker is shown. The kinds are
// tried in a fixed order and the first match wins: an area entered both as a miracle and as an
// enemy counts as a miracle. Keys are compared one by one after parsing, not looked up directly,
// so that differently spelled keys match.
ObjectType WarManager::GetObjectType(int targetRow, int targetColumn) const
{
    const WarData& record = WarData::Get();
    const std::string key = fmt::format("{}-{}", targetRow, targetColumn);
    // A key of another spelling, such as "03-5", still names the area.
    const auto names = [&](std::string_view entry) {
        const auto area = AreaKey::Parse(entry);
        return area && area->row == targetRow && area->column == targetColumn;
    };
    const auto anyKey = [&](const auto& entries) {
        return std::ranges::any_of(entries, [&](const auto& entry) { return names(entry.first); });
    };
    const auto anyItem = [&](const std::vector<std::string>& keys) { return std::ranges::any_of(keys, names); };
    if (anyKey(record.miracleTransDict))
        return ObjectType::Miracle;
    if (anyKey(record.enemyTransDict))
        return ObjectType::Enemy;
    if (anyItem(record.foodTransList))
        return ObjectType::Food;
    if (anyKey(record.foodTimeDict))
        return ObjectType::FoodTime;
    if (anyItem(record.foodDoubleTransList))
        return ObjectType::FoodDouble;
    if (anyKey(record.diamondMineTransDict))
        return ObjectType::DiamondMine;
    if (anyKey(record.ironMineTransDict))
        return ObjectType::IronMine;
    return ObjectType::Null;
}

// Finds the marker by its parent, so it must still hang directly under the area's node, where
// ShowObject put it. Empty refs in the list are passed over. The result is null when the area has
// no node or no marker from this list.
Ref<Node> WarManager::MarkerOn(const std::vector<Ref<Node>>& list, int row, int column) const
{
    const Ref<Node> area = AreaAt(row, column);
    for (const Ref<Node>& marker : list)
        if (marker && area && marker->Parent() == area.Get())
            return marker;
    return nullptr;
}

// Joins the seven lists in a fixed order and drops empty refs. A kind that gets a list of its own
// in ShowObject has to be named here too, or its markers are missing from the result.
std::vector<Ref<Node>> WarManager::Markers() const
{
    std::vector<Ref<Node>> markers;
    for (const auto* list :
         {&enemyList, &foodList, &foodTimeList, &foodDoubleList, &diamondMineList, &ironMineList, &miracleList})
        for (const Ref<Node>& marker : *list)
            if (marker)
                markers.push_back(marker);
    return markers;
}

Ref<Node> WarManager::GetCurAreaDiamondMine(int targetRow, int targetColumn) const
{
    return MarkerOn(diamondMineList, targetRow, targetColumn);
}

Ref<Node> WarManager::GetCurAreaIronMine(int targetRow, int targetColumn) const
{
    return MarkerOn(ironMineList, targetRow, targetColumn);
}

Ref<Node> WarManager::GetCurAreaMiracle(int targetRow, int targetColumn) const
{
    return MarkerOn(miracleList, targetRow, targetColumn);
}

void WarManager::GetDiamondMine(int targetRow, int targetColumn)
{
    OpenPopup<UI_DiamondMinePopups>(*diamondMinePopups, WarData::Get().diamondMineTransDict, targetRow, targetColumn);
}

void WarManager::GetIronMine(int targetRow, int targetColumn)
{
    OpenPopup<UI_IronMinePopups>(*ironMinePopups, WarData::Get().ironMineTransDict, targetRow, targetColumn);
}

// The number passed on is the miracle's id, which this record holds where the mines' records hold
// an amount.
void WarManager::GetMiracle(int targetRow, int targetColumn)
{
    OpenPopup<UI_MiraclePopups>(*miraclePopups, WarData::Get().miracleTransDict, targetRow, targetColumn);
}

// `battleArea` is the camp's "ROW-COLUMN" key, spelled as in the record. When no well-formed camp
// is found under it, the call is logged and nothing is saved or started.
void WarManager::BeginBattle(const std::string& battleArea)
{
    WarData& record = WarData::Get();
    const std::string camp = record.enemyTransDict.ValueOr(battleArea, {});
    const std::vector<std::string_view> parts = Split(camp, '-');
    if (parts.size() != 3) {
        Log::Error("No camp stands on {}", battleArea);
        return;
    }
    // Saved before the battle is entered, so the stored record already names the contested area if
    // the game ends during the fight.
    record.curBattleArea = battleArea;
    GameManager::Save();
    BattleManager::Instance().EnterPVE(std::string(parts[0]), ParseNumber<int>(parts[1]).value_or(1), parts[2]);
    // With 5 camps at first and 3 remaining, 2 count as beaten. A starting count of 0 gives 0, so
    // the result cannot turn negative for want of a number to subtract from.
    const int beaten = record.enemyCount == 0 ? 0 : record.enemyCount - GetRemainEnemyCount();
    Counter::StartBattle(DescriptionOf(BattleMode::PVE), record.curWarLevel, beaten);
}

bool WarManager::HaveEnemy() const
{
    return GetRemainEnemyCount() > 0;
}

// More than a question: when nothing is left, each call also brings up the popup for the passed
// level and plays its sound. All four counts have to be 0, so beating the last camp is not enough
// while a village, a miracle or a resource remains.
bool WarManager::IsPassLevel()
{
    if (GetRemainEnemyCount() != 0 || GetRemainVillageCount() != 0 || GetRemainMiracleCount() != 0 ||
        GetRemainResCount() != 0)
        return false;
    passLevelpopups->SetAsLastSibling();
    passLevelpopups->SetActive(true);
    SoundMgr::Instance().PlaySound("slot_cheer");
    return true;
}

// Clears the old level's record and raises the number before the save, the panel's text and Init,
// so that these work with the new level. On the last open level it only shows a message and keeps
// the map as it is.
void WarManager::NextLevel()
{
    WarData& record = WarData::Get();
    const int openLevels = Config::Get().openWarLevel;
    // With 20 open levels, level 19 goes on to 20, but at 20 the next would be 21 and the method
    // stops. The assignment also brings a recorded level above the limit back down to it.
    if (record.curWarLevel + 1 > openLevels) {
        record.curWarLevel = openLevels;
        GameManager::Save();
        Utils::ShowPopups(LocalizationHelper::GetWord("敬请期待更多关卡"), 2, false);
        return;
    }
    record.ClearSaveData();
    const int level = ++record.curWarLevel;
    record.isCompletedInit = false;
    MainMissionManager::Instance().RefreshMiracle();
    ++MainMissionData::Get().passLevelCount;
    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->RefreshTotalProgress();
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::stageLevel);
    GameManager::Save();
    PlayerData::Get().RecordUnlockState();
    // `level` is the one being entered, so 2 means that level 1 has just been passed, and 6 that
    // level 5 has. Both conditions are reported before ShowGuide is called below.
    if (level == 2)
        GuideManager::Instance().ReachCondition(GuideCondition::PassLevel1);
    if (level == 6)
        GuideManager::Instance().ReachCondition(GuideCondition::PassLevel5);
    if (const Ref<UI_War> panel = Panel()) {
        panel->UpdateLevelText();
        panel->InitInfoFrame();
    }
    Init(true);
    GuideManager::Instance().ShowGuide();
    Counter::OnLevelUp(LevelUp::map, level - 1, level, level - 1, 1);
}

// Adds up the bonuses whose `fixedCoe` lists this mine type, and gives 0 when there are none. With
// one bonus of 0.1 for types 1 and 2 and another of 0.2 for type 2, type 1 gets 0.1 and type 2
// gets 0.3. A type listed twice in one bonus counts twice.
double WarManager::GetAdditionRate(int mineType) const
{
    const std::vector<AdditionData>* bonuses = CardManager::Instance().GetAdditionList(EffectType::MineYield);
    if (!bonuses)
        return 0;
    double rate = 0;
    for (const AdditionData& bonus : *bonuses)
        rate += bonus.coe1 * double(std::ranges::count(bonus.fixedCoe, mineType));
    return rate;
}

void WarManager::GenerateFoodTime(bool isFirstShowWar)
{
    PlaceAmounts(*this, isFirstShowWar, "foodTime", WarData::Get().foodTimeDict, ObjectType::FoodTime);
}

void WarManager::GenerateFoodDouble(bool isFirstShowWar)
{
    WarData& record = WarData::Get();
    // This kind has no amount, so its record is a plain list, which would accept repeats. The
    // count check keeps an area from being added, and so shown, twice.
    if (isFirstShowWar)
        for (const MapArea& area : map->areas)
            if (area.tag == "foodDouble" && std::ranges::count(record.foodDoubleTransList, area.Key()) == 0)
                record.foodDoubleTransList.push_back(area.Key());
    for (const std::string& key : record.foodDoubleTransList)
        if (const auto area = AreaKey::Parse(key))
            ShowObject(ObjectType::FoodDouble, area->row, area->column, "");
}

Ref<Node> WarManager::GetCurAreaFoodTime(int _targetRow, int _targetColumn) const
{
    return MarkerOn(foodTimeList, _targetRow, _targetColumn);
}

Ref<Node> WarManager::GetCurAreaFoodDouble(int _targetRow, int _targetColumn) const
{
    return MarkerOn(foodDoubleList, _targetRow, _targetColumn);
}

void WarManager::GetFoodTime(int _targetRow, int _targetColumn)
{
    OpenPopup<UI_FoodTimePopups>(*foodTimePopups, WarData::Get().foodTimeDict, _targetRow, _targetColumn);
}

// The popup gets only the area, as the record holds no amount for this kind.
void WarManager::GetFoodDouble(int _targetRow, int _targetColumn)
{
    foodDoublePopups->SetActive(true);
    foodDoublePopups->Get<UI_FoodDoublePopups>()->Init(_targetRow, _targetColumn);
}
