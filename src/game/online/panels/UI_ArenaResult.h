#pragma once

#include "game/ui/UIBase.h"

class Particles;

// Reports a won arena battle and shows what it gave: the points, which fly to the total, and the new score.
class UI_ArenaResult : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void OnDisView() override;
    // Leaves the battle first when it is open inside one.
    void CloseSelf(bool destroy) override;

    // Once per showing. The win is a claim kept until the server answers it, so that a kill in between leaves it to be
    // asked again at the next start.
    void SubmitArenaWin();
    // Reports again each win whose answer was not heard.
    static void AskAgain();
    void showResult(bool isWin, int score);
    void CollectReward();

    Ref<Node> WinPanel, LosePanel;
    Ref<Button> back_btn_win, back_btn_lose;
    Ref<Text> tvOldScore, tvScore, tvPoint, tvRewardPoint;
    Ref<Node> win_ps;
    int point = 0;
    bool hasCallHttp = false;

private:
    void OnCreate() override;
    Routine ShowScoreLater();
    Routine CloseLater();
};
