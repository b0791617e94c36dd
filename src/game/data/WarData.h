#pragma once

#include "game/data/SaveJsonData.h"

// The war map of the current level. An area's key is its row and column joined by "-".
class WarData : public SaveRecord<WarData> {
public:
    static constexpr std::string_view fileName = "WarData.json";

    void Validate() const override;

    // The seconds since the last harvest. The first call ever stamps that time, saves and answers a long absence.
    double GetOfflineTime();
    // Forgets the map for a new level, and saves. The carrots grow on.
    void ClearSaveData();

    int curWarLevel = 1;
    std::string curArea;
    std::vector<std::string> areaOutlineList;
    OrderedMap<std::string, bool> areaOccupyDict, areaShowDict;
    // The carrot fields, in the order of the map file.
    std::vector<std::string> foodTransList;
    // What is still to be claimed: income villages, double-income villages, miracles, mines and enemy camps.
    OrderedMap<std::string, int> foodTimeDict;
    std::vector<std::string> foodDoubleTransList;
    OrderedMap<std::string, int> miracleTransDict, diamondMineTransDict, ironMineTransDict;
    // "group-level-scene".
    OrderedMap<std::string, std::string> enemyTransDict;
    int enemyCount = 0;
    bool isCompletedInit = false;
    std::string curBattleArea;
    // The carrot that grows next, since when ("" for not at all), and which are ripe.
    int foodIndex = 0;
    std::string foodGrowupBeginTime;
    OrderedMap<std::string, bool> foodStateDict;
    std::string lastHavestTime;
    OrderedMap<std::string, int> farmData;
    std::string warConfigMD5;

private:
    void RecordFields(FieldList& fields) override;
    void SetDefaults() override;
};
