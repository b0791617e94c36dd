#pragma once

#include "engine/scene/Component.h"

class Button;

// A developer's two buttons, which end a campaign battle at once as won or lost.
class UI_BattleTest : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> win_btn, fail_btn;
};
