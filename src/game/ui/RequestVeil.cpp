/*
 * Keeps one shared veil up for as long as somebody owns a hold on it. RaiseIf makes the veil or
 * joins the one that is up, and LateUpdate lifts it when the last hold is gone.
 */
#include "game/ui/RequestVeil.h"

#include "engine/scene/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_RewardPanel.h"

REGISTER_COMPONENT(RequestVeil);

namespace {

Ref<RequestVeil>& Raised()
{
    return Service<Ref<RequestVeil>>();
}

} // namespace

RequestVeil::Hold RequestVeil::RaiseIf(bool wanted)
{
    if (!wanted)
        return nullptr;
    if (!IsUp())
        Raised() = Templates::Instantiate("Prefabs/UI/RequestVeil", &UIMgr::Instance().UIRoot())->Get<RequestVeil>();
    UI_RewardPanel::ShowLoading(UI_RewardPanel::IsBlocking());

    Hold hold = Raised()->holds.lock();
    if (!hold)
        Raised()->holds = hold = std::make_shared<bool>();
    // The veil itself has only a weak pointer, so a caller that drops this lets the veil go at its
    // next LateUpdate.
    return hold;
}

void RequestVeil::Lift()
{
    if (!IsUp())
        return;
    Raised()->GetNode().Destroy();
    // Read before HideLoading, so that a block which others still need can be set again after it.
    const bool blockedByOthers = UI_RewardPanel::IsBlocking();
    UI_RewardPanel::HideLoading();
    UI_RewardPanel::IgnoreAllClick(blockedByOthers);
}

bool RequestVeil::IsUp()
{
    return Raised().IsAlive();
}

void RequestVeil::LateUpdate()
{
    if (holds.expired())
        Lift();
}
