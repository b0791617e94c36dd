/*
 * Opens with its frame hidden until ShowInfo fills in the texts, and holds the caller's action
 * until the panel leaves the view.
 */
#include "game/economy/panels/UI_RevolutionSuccess.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_RevolutionSuccess);

void UI_RevolutionSuccess::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(FramePop, Frame, tvChanChu, tvTotal, Back, Sure);
}

void UI_RevolutionSuccess::OnCreate()
{
    for (const Ref<Button>& button : {Back, Sure})
        button->onClick.Add(this, [this] { Close(true); });
}

void UI_RevolutionSuccess::OnView()
{
    UIBase::OnView();
    FramePop->SetActive(false);
}

void UI_RevolutionSuccess::OnDisView()
{
    UIBase::OnDisView();
    // The action is taken out before it runs, so one that sets a new action through ShowInfo does
    // not lose it.
    if (const Action action = std::exchange(popCloseAction, nullptr))
        action();
}

// Call it after the panel has opened, because OnView hides the frame again.
void UI_RevolutionSuccess::ShowInfo(std::string_view output, std::string_view total, Action onClose)
{
    popCloseAction = std::move(onClose);
    tvChanChu->SetText(Word("所有产出x倍", output));
    tvTotal->SetText(total);
    FramePop->SetActive(true);
    EffectExtension::ZoomEffect_Bounce(Frame, 0.1f);
}
