#pragma once

#include "game/ui/UIBase.h"

// Asks the player to rate the game, or else to say what is wrong with it.
class UI_Apprate : public UIBase {
public:
    void Fields(FieldList& fields) override;

    void OnRateButtonDown();
    void OnFeedbackButtonDown();

    Ref<Button> rate_btn, feedback_btn, btnClose;

private:
    void OnCreate() override;
};

// A form that sends and stores nothing.
class UI_Feedback : public UIBase {
public:
    void Fields(FieldList& fields) override;

    void OnCommitButtonDown() { Close(true); }

    Ref<Button> submit_btn, btnClose;

private:
    void OnCreate() override;
};
