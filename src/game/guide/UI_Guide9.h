#pragma once

#include "game/guide/GuidePanel.h"

class UI_Intensify;

// The revolution guide: into the research view, over to its revolution tab, and through the first revolution. It
// picks up wherever the player already is in that view.
class UI_Guide9 : public GuidePanel {
public:
    Ref<Node> research_btn, revolution_btn, beginRevolution_btn;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Begin();
    // The research view when it is on screen.
    static Ref<UI_Intensify> ShownResearch();
    // Points at the revolution tab, or at the begin button when that tab is open already.
    void ContinueIn(const UI_Intensify& research);
    void ShowResearchButton();
    void OnResearchPress();
    Routine PointAtRevolutionTab();
    void ShowRevolutionTab();
    void OnRevolutionTabPress();
    void ShowBeginButton();
    void OnBeginPress();
};
