#pragma once

#include "engine/base/Ref.h"

class Image;
class UI_PressBtn;

// The cooldown of one skill, shown on its button's child "CD".
class UI_Skill {
public:
    // It starts by cooling for `cd` seconds.
    UI_Skill(UI_PressBtn& button, float cd);

    void SetUse(float cd);
    // For the rest of the battle.
    void SetDispose();
    void Tick(float seconds);
    bool disposed() const { return isDisposed; }

    Ref<UI_PressBtn> skillButton;
    bool underCD = false;

private:
    Ref<Image> skillCD;
    float skillCDTime = 0, skillCDTimer = 0;
    bool isDisposed = false;
};
