#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarConfig.h"

#include <deque>
#include <optional>

class UI_Food;
class UI_Player;
class UI_War;

// What stands on an area.
ENUMERATION(ObjectType, (Null, 0), (Food, 1), (FoodTime, 2), (FoodDouble, 3), (DiamondMine, 4), (IronMine, 5),
            (Enemy, 6), (Miracle, 7));
// Which way the avatar faces on a step.
ENUMERATION(MoveDir, (Invalid, 0), (Up, 1), (Down, 2), (Right, 3), (Left, 4));

// The campaign's map: the areas of the current level in the War tab's scrolling content, their clouds, the objects
// on them and the avatar that walks between them. What is left to take lies in WarData, so a rebuilt map looks the
// same. Made on first use, once the War tab exists, whose popups it finds by name.
class WarManager : public MonoSingleton<WarManager> {
public:
    const WarConfig& GetWarConfig() const { return warConfig; }
    // Whether the map of the level stands, with nothing left to build.
    bool IsBuilt() const { return Player && !build.IsRunning(); }
    bool IsBuilding() const { return build.IsRunning(); }
    // The map text of the level that is built, once Init has read it.
    const MapText* CurrentMap() const { return map ? &*map : nullptr; }

    // WarManager.cpp: building the map.

    // Builds the map of WarData.curWarLevel when it is forced, has never been built in this run, or its map text
    // is new or changed; the last clears the level's record first. A malformed map text is refused with its file and
    // line, and leaves the save alone.
    void Init(bool forceInit);
    // Destroys the built map.
    void InitData();
    void InitWar();
    // Creates the areas over about three frames, then calls back.
    Routine GenerateMap(Action onFinish);
    void GenerateArea(int row, int column, const std::string& id);
    int GetTotalRow() const;
    int GetTotalCloumn() const;
    bool IsTerrain(const Node& area) const;
    // Whether the area lies within `dis` of the avatar's.
    bool IsAdjoinArea(int row, int column, float dis) const;
    Sprite GetAreaSprte(const std::string& id) const;
    Ref<Node> AreaAt(int row, int column) const;
    // The area whose centre lies nearest this point of the map's content, or null on an empty map.
    Ref<Node> AreaNearest(Vec2 point) const;
    // The area that a tap at this point of the map's content is meant for. A marker's picture rises above its own
    // cell, so a tap on the picture of an uncovered marker goes to that marker's area, the front-most one's where
    // pictures overlap; elsewhere the tap goes to the area whose centre lies nearest.
    Ref<Node> AreaTappedAt(Vec2 point) const;
    Vec2 AreaPositionOf(int row, int column) const;

    // WarManagerObjects.cpp: camps, mines, miracles, and the level's progress.

    void GenerateEnemy(bool isFirstShowWar);
    void GenerateDiamondMine(bool isFirstShowWar);
    void GenerateIronMine(bool isFirstShowWar);
    void GenerateMiracle(bool isFirstShowWar);
    // Stands a marker of that kind on the area. `foodTag` names a carrot field.
    Ref<Node> ShowObject(ObjectType objectType, int row, int column, const std::string& foodTag);
    ObjectType GetObjectType(int targetRow, int targetColumn) const;
    Ref<Node> GetCurAreaDiamondMine(int targetRow, int targetColumn) const;
    Ref<Node> GetCurAreaIronMine(int targetRow, int targetColumn) const;
    Ref<Node> GetCurAreaMiracle(int targetRow, int targetColumn) const;
    // Every marker that stands on the map: camps, carrot fields, villages, mines and miracles.
    std::vector<Ref<Node>> Markers() const;
    // The avatar has arrived: these open their popups.
    void GetDiamondMine(int targetRow, int targetColumn);
    void GetIronMine(int targetRow, int targetColumn);
    void GetMiracle(int targetRow, int targetColumn);
    void BeginBattle(const std::string& battleArea);
    bool HaveEnemy() const;
    // Shows the level-passed popup when nothing but carrots is left.
    bool IsPassLevel();
    void NextLevel();
    // The giants' bonus on a mine's yield: 1 for diamonds, 2 for iron.
    double GetAdditionRate(int mineType) const;

    // WarManagerCounters.cpp: what the War tab's progress lines count, and the arrows to what is left.

    int GetTotalOccupyCount() const;
    int GetToalAreaCount() const;
    int GetTotalEnemyCount() const;
    int GetRemainEnemyCount() const;
    int GetTotalVillageCount() const;
    int GetRemainVillageCount() const;
    int GetTotalResCount() const;
    int GetRemainResCount() const;
    int GetTotalMiracleCount() const;
    int GetRemainMiracleCount() const;
    void ShowResArrow();
    void HideResArrow();

    // WarManagerFog.cpp: the avatar's area, occupation and the clouds.

    void GeneratePlayer();
    void SetPlayerCurArea(int row, int column);
    void OccupyArea(int row, int column);
    void UpdateAroundAreaShow();
    // Whether the area's cloud has gone.
    bool UnlockMask(int row, int column) const;
    // How much of the area its cloud hides: 1 under a cloud, 0 once it has gone, and between while it fades.
    float CloudCover(int row, int column) const;

    // WarManagerWalk.cpp: the avatar's walk.

    // Walks to the area step by step, and settles what it stops on. Runs on the tapped area's click receiver.
    Routine MoveToSelectArea(Ref<Node> targetTrans);
    void SetPathQueue(const Node& targetTrans);
    // Whether the avatar's walk would take at least one step towards the area.
    bool HasWayTo(int row, int column) const;
    void FinishMove();
    MoveDir GetMoveDir_UnCommon(const std::string& curArea, const std::string& targetArea) const;
    bool IsSelectCurArea(const Node* selectArea, const Node* curArea) const { return selectArea == curArea; }
    std::string GetPlayerCurArea() const;

    // WarManagerFood.cpp: the carrot fields.

    void GenerateFood(bool isFirstShowWar);
    void SetFoodShow();
    int GetTotalGrowupTime() const;
    double GetFoodGrowupRestTime(float _duration, const std::string& _beginTime) const;
    // Seconds until the carrot of that key, which waits its turn, starts to grow. Carrots grow one at a time, each
    // next in field order once the one growing now is ripe.
    double GetFoodWaitTime(const std::string& key) const;
    void GetNextFoodIndex();
    void GetNextFoodIndex(const std::string& _pos);
    int GetFoodAwardTime() const;
    int GetFoodAwardTime_Prob() const;
    bool FoodAllGrowup() const;
    void GetFood(int _targetRow, int _targetColumn);
    Ref<UI_Food> GetCurAreaFood(int _targetRow, int _targetColumn) const;
    ObjectType GetCurAreaFoodType(const Node& _food) const;

    // WarManagerObjects.cpp: the villages.

    void GenerateFoodTime(bool isFirstShowWar);
    void GenerateFoodDouble(bool isFirstShowWar);
    Ref<Node> GetCurAreaFoodTime(int _targetRow, int _targetColumn) const;
    Ref<Node> GetCurAreaFoodDouble(int _targetRow, int _targetColumn) const;
    void GetFoodTime(int _targetRow, int _targetColumn);
    void GetFoodDouble(int _targetRow, int _targetColumn);

    // WarManagerRewards.cpp: what every reward of the map goes through while its icons fly.

    // Stops the map's scrolling and taps, and plays "Coin".
    void LockForReward();
    // Lets the map scroll and take taps again and lifts the main screen's shade. After a village, a mine or a
    // miracle, it also points at what is left once no camp is, and shows the level-passed popup when nothing is.
    void UnlockAfterReward(bool objectTaken);

    // The War tab, which holds the map.
    Ref<UI_War> Panel() const;

    Ref<UI_Player> Player;
    // Whether taps on areas count.
    bool CanSelect = true;
    // Whether the last build has reached its end, and whether there was one in this run.
    bool finishInit = false, firstInit = false;
    // Set when a battle of the map has just ended; the next build grows no carrots for the time away.
    bool exitFromBattle = false;
    // Whether the arrows to what is left are shown.
    bool showArrow = false;

    Ref<Node> foodPopups, foodPourPopups, luckyPopups, foodTimePopups, foodDoublePopups, diamondMinePopups,
        ironMinePopups, miraclePopups, passLevelpopups;

    // By row - 1 and column - 1; a cell that the map does not name is empty.
    std::vector<std::vector<Ref<Node>>> areaTrans;
    // The clouds by area, in the order they were made.
    OrderedMap<std::string, Ref<Node>> maskDict;
    std::vector<Ref<Node>> outlineTrans;
    std::vector<Ref<Node>> enemyList, diamondMineList, ironMineList, miracleList, foodList, foodTimeList,
        foodDoubleList;
    // The steps of the walk under way.
    std::deque<Ref<Node>> pathQueue;

protected:
    void OnCreate() override;

private:
    // The War tab's popups, which it holds by these names.
    void FindPopups();
    void FinishInit();
    // The markers of `list` that stand on the area, the first of them, or null.
    Ref<Node> MarkerOn(const std::vector<Ref<Node>>& list, int row, int column) const;
    // Ends the walk on the area by what stands there.
    void Arrive(int row, int column, bool atLastStep);
    static void DestroyAll(std::vector<Ref<Node>>& list);

    WarConfig warConfig;
    std::optional<MapText> map;
    RoutineHandle build;
    Ref<Node> labelLayer;
};
