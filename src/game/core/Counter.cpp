/*
 * Turns game moments into named analytics events. The static methods build a JSON payload from
 * their arguments and pass it to onEventV3 or onEvent, which raise one shared event with the name
 * and the payload. That event and the common header live in a service, so these methods work
 * without a Counter instance. The component itself only marks the session: it notes the start time
 * on creation and reports the elapsed time on quit. The header is not merged into payloads; a
 * listener reads it through customHeader.
 */
#include "game/core/Counter.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Application.h"
#include "game/core/ADHelper.h"
#include "game/core/AdvertNetwork.h"
#include "game/core/Utils.h"
#include "game/data/ArenaData.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"

#include <algorithm>

REGISTER_COMPONENT(Counter);

namespace {

// Compared whole and with case by sendPageShow, so a page whose identity is not listed here goes
// unreported.
constexpr std::string_view pages[] = {"UI_Main",        "UI_Object",  "UI_Intensify",    "UI_Revolution",
                                      "UI_War",         "UI_Offline", "UI_DailyMission", "UI_Medicine",
                                      "UI_MainMission", "UI_History", "UI_DoubleBenefit"};

// The numbers are sent as moneytype, from 1 for Diamond to 4 for Iron, so reordering the members
// changes what a report means.
enum class MoneyType { Diamond = 1, ArenaPoint, GiantPoint, Iron };

// Apart from the component, so that events can be composed before it exists.
struct Analytics {
    Counter::Payload header;
    Event<std::string_view, const Counter::Payload&> onComposed;
};

// The amount goes out as passed, and addorreduce tells its direction: 1 for a gain, 0 for a loss.
// Diamonds with value 30, add false and left 70 give moneytype 1, addorreduce 0, mchange 30 and
// moneyleft 70.
void ReportMoney(MoneyType type, int value, bool add, int left, std::string_view method)
{
    Counter::onEventV3("brisko_game_moneyflow", {{"moneytype", int(type)},
                                                 {"addorreduce", int(add)},
                                                 {"mchange", value},
                                                 {"moneyleft", left},
                                                 {"reason", method}});
}

// Shared by the start and the end of a battle, so that both events carry the same three fields.
Counter::Payload BattleFields(std::string_view playType, int level)
{
    return {{"play_type", playType}, {"play_lev", level}, {"is_continue", 1}};
}

} // namespace

void Counter::OnCreate()
{
    MonoSingleton::OnCreate();
    GetNode().MakePersistent();
    // Taken before the login event, and kept as the base of the online time sent on quit.
    startTime = Utils::ConvertDateTimeToLong(Clock::DeviceNow());
    onEventV3("brisko_game_login");
    Application::OnPause().Add(this, [](bool paused) { AdvertNetwork::Instance().SetPaused(paused); });
    Application::OnQuit().Add(this, &Counter::OnApplicationQuit);
}

void Counter::OnStart()
{
    onEvent("game_start");
    onEventV3("brisko_game_init");
}

void Counter::OnApplicationQuit()
{
    // Zero is the field's initial value and means that no start was noted, so there is no duration
    // to report. A start of 1000 and a quit at 1600 give an onlinetime of 600.
    if (startTime != 0)
        onEventV3("brisko_game_logout", {{"onlinetime", Utils::ConvertDateTimeToLong(Clock::DeviceNow()) - startTime}});
}

void Counter::onEventV3(std::string_view label, const Payload& data)
{
    // Events may come before the player's data is loaded; the header then keeps what it had. The
    // update precedes the event, so a listener that reads the header while handling it sees
    // current values.
    if (PlayerData::IsLoaded()) {
        setCustomHeader("rigtime", PlayerData::Get().regTime);
        setCustomHeader("accuAds", PlayerData::Get().rewardAdCount);
    }
    OnComposed()(label, data);
}

void Counter::onEvent(std::string_view eventId, const Payload& data)
{
    // Leaves the header as it is, unlike onEventV3.
    OnComposed()(eventId, data);
}

Event<std::string_view, const Counter::Payload&>& Counter::OnComposed()
{
    return Service<Analytics>().onComposed;
}

const Counter::Payload& Counter::customHeader()
{
    return Service<Analytics>().header;
}

void Counter::setCustomHeader(const std::string& label, JsonValue param)
{
    // Replaces an earlier value under the same label.
    Service<Analytics>().header[label] = std::move(param);
}

void Counter::AdButtonShow(std::string_view position, int positionType)
{
    onEventV3("brisko_game_button_show", AdFields(position, positionType));
}

void Counter::AdButtonClick(std::string_view position, int positionType)
{
    onEventV3("brisko_game_button_click", AdFields(position, positionType));
}

// The caller gives only the place; the advert's type and its rit_id are read from ADHelper at the
// time of the call.
Counter::Payload Counter::AdFields(std::string_view position, int positionType)
{
    return {{"ad_type", ADHelper::adType},
            {"ad_position", position},
            {"ad_position_type", positionType},
            {"rit_id", ADHelper::rewardCodeId}};
}

void Counter::ShowGuide(int step, std::string_view stepContent)
{
    onEventV3("brisko_game_guide", {{"guideid", step}, {"guidedesc", stepContent}});
}

void Counter::OnLevelUp(LevelUp levelUp, int id, int afLevel, int belevel, int changeLevel)
{
    // The kind goes out as the member's name, such as "soldier", not as its number. The change in
    // level is sent as given, not worked out from the two levels.
    onEventV3("brisko_game_levelup", {{"aflevel", afLevel},
                                      {"beLevel", belevel},
                                      {"changeLevel", changeLevel},
                                      {"id", id},
                                      {"type", NameOf(levelUp)}});
}

void Counter::StartBattle(std::string_view playType, int, int play_lev)
{
    onEventV3("vell_start_play", BattleFields(playType, play_lev));
}

void Counter::EndBattle(std::string_view playType, int, int play_lev, bool isWin)
{
    Payload fields = BattleFields(playType, play_lev);
    // The outcome is sent as the Chinese word for success or failure, so a listener has to match
    // these texts.
    fields["result"] = isWin ? "成功" : "失败";
    fields["passed"] = "no";
    onEventV3("vell_end_play", fields);
}

void Counter::OnButtonEvent(std::string_view btnName, int btnResult, int probability)
{
    onEventV3("brisko_game_buttonclick",
              {{"buttonname", btnName}, {"buttonresult", btnResult}, {"probability", probability}});
}

void Counter::OnSystemUnlock(std::string_view unlockType, std::string_view unlockname)
{
    // Without a name of its own, the unlocked thing is reported under its type: "map" with an
    // empty name sends "map" in both fields.
    onEventV3("brisko_game_unlock",
              {{"unlocktype", unlockType}, {"unlockname", unlockname.empty() ? unlockType : unlockname}});
}

void Counter::OnTaskDone(std::string_view taskType, std::string_view task)
{
    onEventV3("brisko_game_task", {{"tasktype", taskType}, {"taskid", task}, {"taskname", task}, {"taskresult", 1}});
}

void Counter::OnRankChange(std::string_view type, int rank, int point)
{
    onEventV3("brisko_game_rank", {{"rankType", type}, {"rank", rank}, {"point", point}, {"allpoint", 0}});
}

void Counter::onMapResult(bool win, int duration, std::string_view enemy_name, std::string_view enemy_level)
{
    // The outcome is in the event's name; the payload has the same fields either way.
    onEventV3(win ? "brisko_game_mapwin" : "brisko_game_maplose",
              {{"duration", duration}, {"enemy_name", enemy_name}, {"enemy_level", enemy_level}});
}

void Counter::sendPageShow(std::string_view identity)
{
    if (std::ranges::count(pages, identity))
        onEvent("page_show", {{"page_type", identity}});
}

// The balance is read during the call, so moneyleft includes this change only if the caller has
// applied it already. The same holds for the three methods below.
void Counter::OnDiamondChange(int value, bool add, std::string_view method)
{
    ReportMoney(MoneyType::Diamond, value, add, PlayerData::Get().diamond, method);
}

void Counter::OnPointChange(int value, bool add, std::string_view method)
{
    ReportMoney(MoneyType::ArenaPoint, value, add, ArenaData::Get().CompetitivePoints, method);
}

void Counter::OnHeroPointChange(int value, bool add, std::string_view method)
{
    ReportMoney(MoneyType::GiantPoint, value, add, CardData::Get().giantPoint, method);
}

// Iron is what PlayerData keeps as budget.
void Counter::OnBudgetChange(int value, bool add, std::string_view method)
{
    ReportMoney(MoneyType::Iron, value, add, PlayerData::Get().budget, method);
}
