#include "game/guide/UI_Guide8.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Counter.h"
#include "game/core/TimerManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide8);

void UI_Guide8::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(11, "双倍引导");
}

void UI_Guide8::OnStart()
{
    TimerManager::Instance().ApplyTimer(
        this, 0.3f, [this] { ShowDoubleButton(); }, false);
}

void UI_Guide8::ShowDoubleButton()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is missing");
    double_btn = Copy(main->btnDoubleBenefit->GetNode());
    // The shaking icon does not play on a copy: show the still icon under it.
    if (const Ref<Node> effect = double_btn->FindBelow("doubleBenefitEffect")) {
        effect->SetActive(false);
        effect->Parent()->Get<Image>()->SetEnabled(true);
    }
    OnPress(*double_btn, [this] { OnDoublePress(); });
    PointAt(*double_btn);
    // Far enough to the left to leave the ring clear.
    Say("Guide8-1", {-360, 0}, HintStyle::FlyIn);
}

void UI_Guide8::OnDoublePress()
{
    CloseGuide();
    UIMgr::Find<UI_Main>()->OpenDoubleBenefit();
    GuideManager::Instance().NextGuide();
    Counter::OnSystemUnlock("双倍收益");
}
