/*
 * Wires two small dialogs: one leads to the store page or to the feedback form, and the other is
 * that form, whose buttons both just close it. The rating panel closes itself after either choice.
 */
#include "game/progression/panels/UI_Apprate.h"

#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Apprate);
REGISTER_COMPONENT(UI_Feedback);

void UI_Apprate::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(rate_btn, feedback_btn, btnClose);
}

void UI_Apprate::OnCreate()
{
    // Without a store address the button is hidden, so OnRateButtonDown is not offered with
    // nothing to open.
    rate_btn->SetActive(!GameSettings::Get().storeUrl.empty());
    rate_btn->onClick.Add(this, &UI_Apprate::OnRateButtonDown);
    feedback_btn->onClick.Add(this, &UI_Apprate::OnFeedbackButtonDown);
    btnClose->onClick.Add(this, [this] { Close(true); });
}

void UI_Apprate::OnRateButtonDown()
{
    Links::Open(GameSettings::Get().storeUrl);
    Close(true);
}

void UI_Apprate::OnFeedbackButtonDown()
{
    UIMgr::Open<UI_Feedback>();
    Close(true);
}

void UI_Feedback::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(submit_btn, btnClose);
}

void UI_Feedback::OnCreate()
{
    submit_btn->onClick.Add(this, &UI_Feedback::OnCommitButtonDown);
    btnClose->onClick.Add(this, [this] { Close(true); });
}
