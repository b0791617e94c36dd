#pragma once

#include "engine/scene/Component.h"

class Button;

// The end of a battle, as a part of its screen: a pause for the survivors to cheer, then the panel that leads out.
class BattleResult : public Component {
public:
    void Fields(FieldList& fields) override;

    void Show(bool win);

private:
    Routine Announce(bool win);

    // The third is for a battle whose reward is not the campaign's; the fourth sends the world boss's score.
    Ref<Node> winPanel, losePanel, overPanel, bossPanel, tvPvpTip, tvTip;
    // Thrown over the screen on a win; its parts are the particles on it and below it.
    Ref<Node> win_ps;
    Ref<Button> continue_btn_lose, continue_btn_over;
};
