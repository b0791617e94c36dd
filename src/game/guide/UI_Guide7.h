#pragma once

#include "game/guide/GuidePanel.h"

class Button;
class ScrollView;
class UI_MainMission;

// The epoch-missions guide: open the mission list, look it over, and close it again.
class UI_Guide7 : public GuidePanel {
public:
    Ref<Node> epoch_btn, close_btn;
    bool canSkip = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnEpochPress();
    void ShowList();
    void ShowClose();
    void OnClosePress();
    // Gives the list back its scrolling and its go-to buttons.
    void FreeList();

    // While the list is only to be looked at: what was switched off, to be switched on again.
    Ref<ScrollView> frozenList;
    std::vector<Ref<Button>> frozenGotos;
    bool closeShown = false;
};
