/*
 * Opens a popup with the given text and closes it when the player confirms.
 */
#include "game/online/panels/UI_ActivityTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_ActivityTips);

void UI_ActivityTips::Show(const std::string& content)
{
    // Open comes first because the text is written into the panel that it returns.
    UIMgr::Open<UI_ActivityTips>()->showWithContent(content);
}

void UI_ActivityTips::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvContent, btnConfirm);
}

void UI_ActivityTips::OnCreate()
{
    btnConfirm->onClick.Add(this, [this] { Close(false); });
}

void UI_ActivityTips::showWithContent(const std::string& content)
{
    tvContent->SetText(content);
}
