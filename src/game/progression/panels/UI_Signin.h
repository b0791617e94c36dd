#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class UI_SigninItem;

// The seven days of the sign-in, and the button that claims the next one.
class UI_Signin : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    // The small rows, and the large one of the last day.
    TemplatePath signinItem1, signinItem2;
    Ref<Node> signinItem1_content, signinItem2_trans;
    Ref<Button> claim_btn, close_btn;
    Ref<Text> signinDayCount_txt;

private:
    void OnCreate() override;
    void Refresh();
    void RefreshProgress();
    void OnClaimButton();

    std::vector<Ref<UI_SigninItem>> tempList;
};
