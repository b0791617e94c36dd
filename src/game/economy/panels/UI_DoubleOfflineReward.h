#pragma once

#include "game/ui/UIBase.h"

// A second chance to have a stored offline reward doubled by an advert.
class UI_DoubleOfflineReward : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    Ref<Button> claim_btn, close_btn;
    Ref<Text> coin_txt;

private:
    void OnCreate() override;
    void WatchAdvert();
    void Collect();

    Ref<Node> Frame;
};
