/*
 * Runs a payout in two halves around the map's reward lock. TakeMarker takes the lock and removes
 * the marker, and Fly gives the lock back in the same grant that pays, so a caller of the first
 * has to go on to the second.
 */
#include "game/warmap/panels/WarReward.h"

#include "engine/ui/Button.h"
#include "game/core/PendingGrant.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"
#include "game/warmap/panels/WarPopup.h"

namespace WarReward {

namespace {

constexpr int iconSiblingIndex = 1;
constexpr float flightSeconds = 0.5f;

} // namespace

Vec3 TakeMarker(WarPopup& popup, std::vector<Ref<Node>>& list, const Ref<Node>& marker)
{
    popup.GetNode().SetActive(false);
    WarManager::Instance().LockForReward();
    // The map is locked by now even without a marker, so Fly is still due.
    if (!marker)
        return popup.GetNode().Position();
    const Vec3 place = marker->Position();
    std::erase(list, marker);
    marker->Destroy();
    return place;
}

void Fly(Vec3 from, Destination to, std::string_view prefab, int count, bool hops, Action pay)
{
    // Payment and unlocking are one grant, so no way of ending the flight can do one without the
    // other.
    const PendingGrant grant([pay = std::move(pay)] {
        if (pay)
            pay();
        if (WarManager::Exists())
            WarManager::Instance().UnlockAfterReward(true);
    });
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    // Without the main screen there is no button to fly to, so it pays at once.
    if (!main)
        return grant.Pay();
    if (const Ref<UI_War> panel = UIMgr::Find<UI_War>())
        grant.PayIfHidden(panel->GetNode());
    const Ref<Node> button = &(to == Destination::Develop ? main->Bar_Develop : main->Bar_Military)->GetNode();
    GameManager& game = GameManager::Instance();
    const auto flight = hops ? &GameManager::ShowAwardEffect_TargetPos : &GameManager::ShowAwardEffect;
    (game.*flight)(from, button->Position(), button, prefab, iconSiblingIndex, count, grant, flightSeconds, true);
}

} // namespace WarReward
