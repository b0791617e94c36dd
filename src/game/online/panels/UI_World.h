#pragma once

#include "game/ui/UIBase.h"
#include "protocol/ActivityRecords.h"

#include <map>

class Item_World;

// The World tab: the miracles, the arena and the live activities, which it asks the server for each time it shows. The
// main screen's bottom bar lies on it while it is in front.
class UI_World : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    // It shows while a miracle waits to be activated.
    void RefreshMiraclePoint();
    void LoadActivity();
    void showActivity(const std::vector<Activity>& activities);
    // Null for an id that the last list did not hold.
    Activity* getActivityById(const std::string& id);
    void OnArenaButtonDown();

    Ref<Button> btnMiracle, btnArena, btnArenaTips;
    Ref<Node> RedPoint_Miracle, arenaPanel, activityPanel, Content;

private:
    void OnCreate() override;
    Routine doSecond();
    void StopSeconds();

    RoutineHandle secondThread;
    // Each ticks once a second, in the order of the list.
    std::vector<Ref<Item_World>> secondAction;
    // None before the first good answer.
    std::optional<std::map<std::string, Activity>> _activities;
};

// Whether war progress has opened an entry that needs this war level.
bool IsUnlockedAt(int warLevel);
// Why an entry or a button of the online modes does nothing yet, in a popup of two seconds over the screen.
void ShowActivityPopup(std::string_view word);
