/*
 * Reports live game state as JSON fields, read from the game's own singletons at the moment of the
 * call. Records are nested under one key, each named by its type, while the battle's mode and
 * units go straight into the caller's object. Both functions expect that object to be open and
 * leave it open.
 */
#include "driver/GameReports.h"

#include "engine/base/JsonMap.h"
#include "engine/base/Strings.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/data/Records.h"
#include "game/data/SaveDataMgr.h"
#include "game/units/BaseSoldier.h"

namespace {

template <class Record>
void WriteRecord(JsonWriter& answer, const Record& record)
{
    answer.Key(NameOfType(typeid(Record)));
    FieldsOf(record).Write(answer);
}

// The comma fold writes the records from left to right, so the argument order is the order in the
// answer.
template <class... Records>
void WriteLoaded(JsonWriter& answer)
{
    (WriteRecord(answer, Records::Get()), ...);
}

} // namespace

void ReportRecords(JsonWriter& answer)
{
    answer.Key("records");
    answer.BeginObject();
    WriteLoaded<PlayerData, WarData, MilitaryData, MainMissionData, DailyMissionData, GuideData, PlotData, CardData,
                ClueData, ArenaData, ActivityData, MealData, SigninData, LastFormationSave>(answer);
    // The version record comes from SaveDataMgr and not from a static Get, so the pack above
    // cannot take it.
    WriteRecord(answer, SaveDataMgr::Instance().GetVersion());
    answer.EndObject();
}

void ReportBattle(JsonWriter& answer)
{
    BattleManager& battle = BattleManager::Instance();
    answer.Key("mode");
    answer.Text(NameOf(battle.CurBattleMode));
    answer.Key("units");
    answer.BeginList();
    // With no battle scene the list is still opened and closed, so the answer holds an empty
    // "units".
    if (const Ref<BattleGameScene> scene = battle.GameSceneRoot())
        for (const Ref<BaseSoldier>& unit : scene->GetNode().GetAllInChildren<BaseSoldier>()) {
            const Vec3 at = unit->Position();
            answer.Raw(ToJson(JsonMap{{"kind", NameOf(unit->soldierType)},
                                      {"camp", NameOf(unit->soldierCamp)},
                                      {"state", unit->curStateName()},
                                      {"health", unit->soldierProperty->CurHealth},
                                      {"position", std::vector{at.x, at.y, at.z}}}));
        }
    answer.EndList();
}
