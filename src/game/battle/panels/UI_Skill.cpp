/*
 * Runs one skill's cooldown by locking its button and emptying the fill as Tick adds time. SetUse
 * restarts it. SetDispose leaves the button locked for good, as both SetUse and Tick do nothing
 * afterwards.
 */
#include "game/battle/panels/UI_Skill.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/battle/panels/UI_PressBtn.h"

UI_Skill::UI_Skill(UI_PressBtn& button, float cd)
    : skillButton(&button), skillCD(button.GetNode().Find("CD")->Get<Image>())
{
    SetUse(cd);
}

void UI_Skill::SetUse(float cd)
{
    if (isDisposed)
        return;
    underCD = true;
    skillCDTime = cd;
    skillCDTimer = 0;
    skillCD->SetFill(1);
    skillButton->interactable = false;
}

void UI_Skill::SetDispose()
{
    if (std::exchange(isDisposed, true))
        return;
    underCD = false;
    skillCD->SetFill(1);
    skillButton->interactable = false;
    skillButton->ResetScale();
}

void UI_Skill::Tick(float seconds)
{
    if (!underCD)
        return;
    skillCDTimer += seconds;
    // With a cooldown of 8 seconds, 2 seconds in leave a fill of 0.75; with 0 the first Tick
    // unlocks the button without dividing.
    underCD = skillCDTimer < skillCDTime;
    skillCD->SetFill(underCD ? 1 - skillCDTimer / skillCDTime : 0);
    skillButton->interactable = !underCD;
}
