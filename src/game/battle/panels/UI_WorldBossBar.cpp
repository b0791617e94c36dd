/*
 * Draws a boss's health as stacked bars, reused in turn when the bands outnumber them. SetSetp has
 * to come first, as SetCurAmount looks for the amount's band in the list it stores. The bar chosen
 * is brought to the front and filled.
 */
#include "game/battle/panels/UI_WorldBossBar.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"

REGISTER_COMPONENT(UI_WorldBossBar);

void UI_WorldBossBar::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(fillImages, box, boxEffect);
}

void UI_WorldBossBar::SetSetp(int stepIndex, float total, std::vector<float> steps)
{
    TotalAmount = total;
    StepAmounts = std::move(steps);
    // Counts the earlier stages as having as many bands as this one: index 2 with 5 bands starts
    // at 10.
    earlierBands = stepIndex * int(StepAmounts.size());
}

void UI_WorldBossBar::SetCurAmount(float amount)
{
    if (amount == TotalAmount)
        return;
    float below = 0;
    // Walks up from the last band. With bands of 50, 30 and 20 and an amount of 40, the 20 is
    // passed and the 30 is two thirds full, so step is 1.
    for (int step = int(StepAmounts.size()) - 1; step >= 0; below += StepAmounts[step--]) {
        if (below + StepAmounts[step] < amount)
            continue;
        const int layers = int(fillImages.size());
        box->SetText(std::to_string(earlierBands + step));
        SetFill(layers - 1 - step % layers, StepAmounts[step] > 0 ? (amount - below) / StepAmounts[step] : 0);
        return;
    }
}

void UI_WorldBossBar::SetFill(int index, float fill)
{
    SetFillImage(index);
    fillImages.at(index)->SetFill(fill);
}

void UI_WorldBossBar::SetFillImage(int index)
{
    if (index == curImageIndex)
        return;
    // The bar that was in front goes to the back and is refilled, to stand as a full band behind
    // the others.
    if (curImageIndex >= 0) {
        fillImages[curImageIndex]->GetNode().SetSiblingIndex(0);
        fillImages[curImageIndex]->SetFill(1);
    }
    fillImages.at(index)->GetNode().SetAsLastSibling();
    curImageIndex = index;
}

void UI_WorldBossBar::Update()
{
    boxEffect->SetActive(BattleManager::Instance().InBattle);
}
