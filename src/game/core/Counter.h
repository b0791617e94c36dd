#pragma once

#include "engine/base/Event.h"
#include "engine/base/JsonMap.h"
#include "game/core/MonoSingleton.h"

ENUMERATION(LevelUp, (project, 0), (soldier, 1), (map, 2), (age, 3), (giant, 4));

// The analytics front-end: it composes a named event for each moment worth counting. No event leaves the device.
class Counter : public MonoSingleton<Counter> {
public:
    using Payload = JsonMap;

    // Every event passes one of these two. The first also keeps the header's registration date and advert count
    // current.
    static void onEventV3(std::string_view label, const Payload& data = {});
    static void onEvent(std::string_view eventId, const Payload& data = {});
    // Hears each event's name and payload. The game itself does not listen.
    static Event<std::string_view, const Payload&>& OnComposed();

    // What is common to all events.
    static const Payload& customHeader();
    static void setCustomHeader(const std::string& label, JsonValue param);
    // The header is complete. There is no service to hand it to, and so none to read one back from.
    static void NotifyCustomHeader() {}
    static Payload getHeaderInfo() { return {}; }
    static std::string toJson(const Payload* map) { return map ? ToJson(*map) : std::string(); }

    static void AdButtonShow(std::string_view position, int positionType);
    static void AdButtonClick(std::string_view position, int positionType);
    // The fields with which every event about an advert at some place begins.
    static Payload AdFields(std::string_view position, int positionType);

    static void ShowGuide(int step, std::string_view stepContent);
    static void OnLevelUp(LevelUp levelUp, int id, int afLevel, int belevel, int changeLevel);
    static void StartBattle(std::string_view playType, int play_id, int play_lev);
    static void EndBattle(std::string_view playType, int play_id, int play_lev, bool isWin);
    static void OnButtonEvent(std::string_view btnName, int btnResult, int probability);
    static void OnSystemUnlock(std::string_view unlockType, std::string_view unlockname = {});
    // A daily mission claimed, or a clue reached.
    static void OnTaskDone(std::string_view taskType, std::string_view task);
    static void OnRankChange(std::string_view type, int rank, int point);
    static void onMapResult(bool win, int duration, std::string_view enemy_name, std::string_view enemy_level);
    // Only the main pages are reported.
    static void sendPageShow(std::string_view identity);

    // Diamonds, arena points, giant points and iron. Each also reports the balance as it stands.
    static void OnDiamondChange(int value, bool add, std::string_view method);
    static void OnPointChange(int value, bool add, std::string_view method);
    static void OnHeroPointChange(int value, bool add, std::string_view method);
    static void OnBudgetChange(int value, bool add, std::string_view method);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationQuit();

    // Unix time.
    int64_t startTime = 0;
};
