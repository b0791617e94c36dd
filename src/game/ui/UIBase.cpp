#include "game/ui/UIBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/core/Counter.h"
#include "game/core/TimerManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

namespace {

// Long enough for a panel to have built its rows.
constexpr float clickEffectDelay = 1;

} // namespace

void UIBase::OnView()
{
    SetActive(true);
    TimerManager::Instance().ApplyTimer(
        this, clickEffectDelay, [this] { AddClickEffects(); }, true);
    Counter::sendPageShow(Identity());
}

void UIBase::OnDisView()
{
    SetActive(false);
}

void UIBase::Close(bool destroy)
{
    UIMgr::Instance().CloseUI(Identity(), destroy);
}

void UIBase::ButtonClickEffect()
{
    // The button's own handler may have begun a squash with an ending, which another would cut off.
    const Ref<Node> pressed = Pointer::Selected();
    if (pressed.IsAlive() && pressed->Peek<Button>() && !Tween::IsTweening(pressed))
        CustomExtension::ShowScaleEffect(pressed->Get<Button>());
}

void UIBase::AddClickEffects()
{
    for (const Ref<Button>& button : GetNode().GetAllInChildren<Button>())
        if (button->GetNode().tag == "ClickEffect" && button->GetNode().IsActiveInHierarchy())
            button->onClick.Subscribe(&clickEffects, [this] { ButtonClickEffect(); });
}
