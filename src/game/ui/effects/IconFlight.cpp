/*
 * Lays each icon's two moves out by their start times in one shared sequence, so icons added to it
 * fly side by side.
 */
#include "game/ui/effects/IconFlight.h"

#include "engine/scene/Node.h"
#include "game/core/PendingGrant.h"
#include "game/ui/UIMgr.h"

IconFlight::IconFlight(Action ending) : sequence(TweenSequence::Create().RealTime())
{
    sequence.OnComplete(&UIMgr::Instance(), PendingGrant(std::move(ending)));
}

void IconFlight::Add(Node& icon, Vec3 from, const Leg& out, const Leg& home, Action landed) const
{
    icon.SetPosition(from);
    sequence.Insert(0, Tween::Move(icon, out.to, out.seconds).SetEase(out.ease));
    // The second move begins as the first ends: legs of 0.3 and 0.5 seconds land the icon at 0.8.
    sequence.Insert(out.seconds,
                    Tween::Move(icon, home.to, home.seconds).SetEase(home.ease).OnEnd(&icon, std::move(landed)));
}
