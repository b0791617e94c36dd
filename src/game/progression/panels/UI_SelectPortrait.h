#pragma once

#include "game/ui/UIBase.h"

// Lets the player wear the face of a soldier of the ages reached, or of a giant that they own.
class UI_SelectPortrait : public UIBase {
public:
    static std::vector<std::string> GetAllPortraitResPath();

    void Fields(FieldList& fields) override;
    void OnView() override;

    Ref<Node> portraitItem, portraitContent;
    Ref<Button> close_btn;

private:
    void OnCreate() override;
    void SetPortraitItem(Node& item, const std::string& path);
    void Choose(const std::string& path);
    void Dispose();
};
