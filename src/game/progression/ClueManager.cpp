/*
 * Tracks the reached goals in the save and keeps the main screen on the first open one.
 * ReachCondition sets a goal's flag, then saves, redraws the clue and reports the goal.
 */
#include "game/progression/ClueManager.h"

#include "game/core/Counter.h"
#include "game/data/ClueData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

void ClueManager::InitClueState()
{
    for (int value = 0; value < int(MembersOf(ClueType()).size()); ++value)
        ClueData::Get().clueState.Insert(DescriptionOf(ClueType(value)), false);
}

void ClueManager::ReachCondition(ClueType clueType)
{
    const std::string key = DescriptionOf(clueType);
    bool* isReached = ClueData::Get().clueState.Find(key);
    // The exchange sets the flag and returns its old value, so a repeated report stops here.
    if (!isReached || std::exchange(*isReached, true))
        return;
    GameManager::Save();
    ShowClue();
    Counter::OnTaskDone("主线任务", key);
}

void ClueManager::ShowClue()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return;
    int position = 0;
    for (const auto& [key, isReached] : ClueData::Get().clueState) {
        if (!isReached) {
            // The text follows the entry's position, not its key, so the record must keep the
            // order of ClueType: with the first two reached, position 2 shows Unlock4.
            main->SetClue(DescriptionOf(ClueType(position)));
            main->ShowClue();
            return;
        }
        ++position;
    }
    main->HideClue();
    main->DisableClueButton();
}
