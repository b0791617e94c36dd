#include "game/ui/UIBase.h"

#include "engine/ui/Button.h"
#include "game/core/TimerManager.h"
#include "game/ui/UIMgr.h"

namespace {

// Long enough for a panel to have built its rows.
constexpr float clickEffectDelay = 1;

} // namespace

void UIBase::OnView()
{
    SetActive(true);
    TimerManager::Instance().ApplyTimer(
        this, clickEffectDelay, [this] { AddClickEffects(); }, true);
}

void UIBase::OnDisView()
{
    SetActive(false);
}

void UIBase::Close(bool destroy)
{
    UIMgr::Instance().CloseUI(Identity(), destroy);
}

void UIBase::ButtonClickEffect() {}

void UIBase::AddClickEffects()
{
    for (const Ref<Button>& button : GetNode().GetAllInChildren<Button>())
        if (button->GetNode().tag == "ClickEffect" && button->GetNode().IsActiveInHierarchy())
            button->onClick.Subscribe(&clickEffects, [this] { ButtonClickEffect(); });
}
