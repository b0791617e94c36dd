#pragma once

#include "game/guide/GuidePanel.h"

// The research guide: open the research tab and buy the first research.
class UI_Guide2 : public GuidePanel {
public:
    // The copies of the main screen's research button and of the first research row.
    Ref<Node> research_btn, intensifyItem;
    bool canSkip = false;

private:
    void OnStart() override;
    Routine Begin();
    void ShowResearchButton();
    void OnResearchPress();
    void ShowFirstResearch();
    void OnFirstResearchPress();
    void Farewell();
};
