/*
 * Gives the war map's popups their shared opening and closing: in front with a bounce, shading the
 * main screen if ShadesMain says so, and hidden again with the shade lifted.
 */
#include "game/warmap/panels/WarPopup.h"

#include "engine/ui/Button.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

namespace {

void ShadeMain(bool shown)
{
    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->Mask_img->SetActive(shown);
}

} // namespace

void WarPopup::Fields(FieldList& fields)
{
    OPTIONAL_FIELDS(close_btn);
}

void WarPopup::OnCreate()
{
    if (close_btn)
        close_btn->onClick.Add(this, &WarPopup::OnCloseButtonDown);
}

void WarPopup::OnEnable()
{
    GetNode().SetAsLastSibling();
    // Child(0) is bounced only where a first child exists.
    if (GetNode().ChildCount() > 0)
        EffectExtension::ZoomEffect_Bounce(&GetNode().Child(0), 0.1f);
    if (ShadesMain())
        ShadeMain(true);
}

void WarPopup::OnCloseButtonDown()
{
    GetNode().SetActive(false);
    if (ShadesMain())
        ShadeMain(false);
}
