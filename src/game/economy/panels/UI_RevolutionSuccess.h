#pragma once

#include "game/ui/UIBase.h"

// Blocks the screen, unseen, while a revolution's reel runs, and then shows the result.
class UI_RevolutionSuccess : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void OnDisView() override;

    // `onClose` runs once, however the panel is closed.
    void ShowInfo(std::string_view output, std::string_view total, Action onClose);

    Ref<Node> FramePop, Frame;
    Ref<Text> tvChanChu, tvTotal;
    Ref<Button> Back, Sure;

private:
    void OnCreate() override;

    Action popCloseAction;
};
