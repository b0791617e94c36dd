/*
 * Static calls fetch the overlay by opening it and then act on its nodes. Rewards fly as pooled
 * icons that burst out round one node, gather at another and are returned to their pool. The block
 * on touches is a flag on the overlay's own Image, which IgnoreAllClick and both loading calls
 * write, so the last call wins.
 */
#include "game/ui/panels/UI_RewardPanel.h"

#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/SoundMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/IconFlight.h"

REGISTER_COMPONENT(UI_RewardPanel);

namespace {

// Of the canvas's width.
constexpr float burstRadius = 0.2f;

UI_RewardPanel& Overlay()
{
    return *UIMgr::Open<UI_RewardPanel>();
}

} // namespace

void UI_RewardPanel::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(WinEffect, loading, targetAnim);
}

void UI_RewardPanel::ShowRewardEffects(RewardObject rewardObject, Ref<Node> start, Ref<Node> target, int effectNum,
                                       Action effectFinish, float animScale)
{
    // Made before the loop, so the flight holds the callback even when no icon is asked for or the
    // pool gives none.
    const IconFlight flight(std::move(effectFinish));
    flight.sequence.SetTarget(target);

    Node& overlay = Overlay().GetNode();
    const Vec3 from = start->Position(), to = target->Position();
    // Turns a share of the canvas into world units: a width of 1000 gives 200, which worldScale
    // then converts.
    const float radius = burstRadius * UIMgr::Instance().canvasWidth() * Canvas::worldScale;
    for (int i = 0; i < effectNum; ++i) {
        const Ref<Node> icon = EasyObjectPool::Instance().GetObjectFromPool(DescriptionOf(rewardObject), &overlay);
        if (!icon)
            continue;
        // Each icon draws its own times, so they do not move in step. An animScale of 2 doubles
        // both legs.
        const float burstTime = Random::Range(0.4f, 0.6f) * animScale;
        const IconFlight::Leg burst{from + Vec3(Random::InsideUnitCircle() * radius, 0), burstTime, Ease::OutSine};
        const IconFlight::Leg home{to, Random::Range(0.8f, 1.2f) * animScale, Ease::InOutSine};
        flight.Add(*icon, from, burst, home, [icon] { EasyObjectPool::Instance().ReturnObjectToPool(*icon); });
    }
    if (rewardObject == RewardObject::Power)
        SoundMgr::Instance().PlaySound("Coin");
}

void UI_RewardPanel::IgnoreAllClick(bool ignore)
{
    Overlay().GetNode().Get<Image>()->blocksPointer = ignore;
}

bool UI_RewardPanel::IsBlocking()
{
    // Find may come back empty, and an overlay that is not there blocks nothing.
    const Ref<UI_RewardPanel> overlay = UIMgr::Find<UI_RewardPanel>();
    return overlay && overlay->GetNode().Get<Image>()->blocksPointer;
}

void UI_RewardPanel::ShowWinEffect()
{
    Particles& confetti = *Overlay().WinEffect;
    confetti.SetActive(true);
    confetti.Play();
}

void UI_RewardPanel::ShowLoading(bool ignoreClick)
{
    const UI_RewardPanel& overlay = Overlay();
    Node& spinner = overlay.loading->GetNode();
    spinner.SetActive(true);
    // Without this, a second call would leave two endless turns running on the same spinner.
    Tween::KillAllOf(spinner);
    Tween::RotateBy(spinner, overlay.targetAnim, 1).SetEase(Ease::Linear).SetLoops(Tween::forever);
    IgnoreAllClick(ignoreClick);
}

void UI_RewardPanel::HideLoading()
{
    IgnoreAllClick(false);
    Node& spinner = Overlay().loading->GetNode();
    Tween::KillAllOf(spinner);
    spinner.SetActive(false);
}
