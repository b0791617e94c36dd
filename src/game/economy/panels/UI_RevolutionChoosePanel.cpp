/*
 * Passes the player's choice on to the RevolutionPage inside UI_Intensify and then closes. The
 * plain button does so at once, the super one only when its advert reports a reward.
 */
#include "game/economy/panels/UI_RevolutionChoosePanel.h"

#include "engine/ui/Button.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/economy/panels/RevolutionPage.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_RevolutionChoosePanel);

void UI_RevolutionChoosePanel::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(revolution_btn, superRevolution_btn, close_btn, Frame);
}

void UI_RevolutionChoosePanel::OnCreate()
{
    close_btn->onClick.Add(this, [this] { Close(true); });
    revolution_btn->onClick.Add(this, [this] { Revolve(false); });
    superRevolution_btn->onClick.Add(this, [this] {
        // The panel may be gone by the time the advert ends, so the callback holds a reference
        // that it can test, and does nothing without a panel.
        ADHelper::Request(AdPlacements::superRevolution, superRevolution_btn, [panel = Ref(this)](bool earned) {
            if (earned && panel)
                panel->Revolve(true);
        });
    });
}

void UI_RevolutionChoosePanel::OnView()
{
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(Frame, 0.1f);
    Counter::AdButtonShow(AdPlacements::superRevolution.zumiPosition, AdPlacements::superRevolution.type);
}

void UI_RevolutionChoosePanel::Revolve(bool isSuper)
{
    // UI_Intensify must exist at this point, as the result of the search is not checked.
    UIMgr::Find<UI_Intensify>()->RevolutionPanel->Get<RevolutionPage>()->GoRevolution(isSuper);
    Close(true);
}
