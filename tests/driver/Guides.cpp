#include "driver/Guides.h"

#include "engine/ui/Canvas.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/HollowOutMask.h"
#include "game/ui/UIMgr.h"

GuidePanel* OpenGuide()
{
    for (const auto& [name, panel] : UIMgr::Instance().UICaches())
        if (name.starts_with("Guide/") && panel.IsAlive() && panel->IsActive())
            if (auto* guide = dynamic_cast<GuidePanel*>(panel.Get()))
                return guide;
    return nullptr;
}

bool GuideAsks()
{
    const GuidePanel* guide = OpenGuide();
    return guide && (guide->circle->IsActiveInHierarchy() || guide->CanSkip());
}

std::string FollowGuide(Driver& game, double atMostSeconds)
{
    game.WaitUntil(GuideAsks, atMostSeconds);
    // The ring settles for a moment after each step.
    game.Wait(0.6);
    const GuidePanel* guide = OpenGuide();
    if (!guide)
        throw DriverError("the guide closed while it was being followed");
    if (guide->circle->IsActiveInHierarchy())
        return game.Tap(FlipY(Canvas::WorldToScreen(guide->circle->Position())));
    return game.Tap("Hint");
}

bool GuideOpensHole()
{
    const GuidePanel* guide = OpenGuide();
    return guide && guide->hollowout && guide->hollowout->GetNode().IsActiveInHierarchy() &&
           guide->hollowout->Target() && !guide->circle->IsActiveInHierarchy();
}

std::string FollowGuideOrHole(Driver& game, double atMostSeconds)
{
    game.WaitUntil([] { return GuideAsks() || GuideOpensHole(); }, atMostSeconds);
    if (!GuideOpensHole())
        return FollowGuide(game, atMostSeconds);
    game.Wait(0.6);
    const HollowOutMask& mask = *OpenGuide()->hollowout;
    const Vec2 middle = (mask.HoleMin() + mask.HoleMax()) / 2.0f;
    return game.Tap(FlipY(Canvas::WorldToScreen(mask.GetNode().ToWorld(Vec3(middle, 0)))));
}
