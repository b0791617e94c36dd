#include "driver/GameReports.h"

#include "engine/base/Strings.h"
#include "game/data/Records.h"
#include "game/data/SaveDataMgr.h"

namespace {

template <class Record>
void WriteRecord(JsonWriter& answer, const Record& record)
{
    answer.Key(NameOfType(typeid(Record)));
    FieldsOf(record).Write(answer);
}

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
    WriteRecord(answer, SaveDataMgr::Instance().GetVersion());
    answer.EndObject();
}

void ReportBattle(JsonWriter& answer)
{
    answer.Key("mode");
    answer.Text("NOT_IN_BATTLE");
    answer.Key("units");
    answer.BeginList();
    answer.EndList();
}
