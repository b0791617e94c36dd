#pragma once

#include "game/core/MonoSingleton.h"

// Rolls the day over. A game day begins at 5:00 on the tamper-resistant clock, and the first check in one that is later
// than the last reset's starts everything daily afresh.
class DailyManager : public MonoSingleton<DailyManager> {
public:
    // Called at start-up, and after each second's income.
    void Refresh();
    // Answers true once for each new game day, so the caller owes the reset.
    bool FiveRefresh();
    // Open panels show the new state when they next refresh.
    void RefreshOn5();
    bool LoginFirst() const;

private:
    void OnCreate() override;
};
