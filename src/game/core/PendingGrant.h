#pragma once

#include "engine/base/Event.h"

class Node;

// A reward that is already earned, and is paid exactly once: when its animation ends or, at the latest, when that is
// cut short or the game quits. Copies are the same grant, and calling one pays it, so it is the callback of whatever
// plays the animation:
//
//     PendingGrant grant([amount] { GameManager::Instance().GetDiamand(amount, "签到"); });
//     grant.BlockInput().Then(this, [this] { Refresh(); });
//
//     tween.OnComplete(this, grant);                      // or a timer's callback, or a flight's
//     effect->PayAtFrame(33, grant);
//     co_await Seconds(1); grant.Pay();                   // as a routine's local variable
//
// A killed tween, a dropped timer and a stopped routine all let go of their callbacks and variables, and a grant that
// nothing holds any more is paid within a frame. So do not keep a copy in a member without PayIfHidden.
//
// While a payment is owed, GameManager::Save writes nothing, so that no save holds a claim without its payment. A save
// that has waited too long has the payments made early with PayOwed, which leaves the rest to the animation's end.
class PendingGrant {
public:
    // Owes nothing.
    PendingGrant() = default;
    // `pay` may run after the panel that made the grant is gone, so it must not capture that. What the panel does
    // afterwards goes in Then. Without `pay` it owes nothing, but blocks and runs what follows all the same.
    explicit PendingGrant(Action pay);

    // Runs after the payment, if the owner is still there.
    const PendingGrant& Then(const Object* owner, Action action) const;
    // Blocks all touches from now until it is paid.
    const PendingGrant& BlockInput() const;
    // Also pays once this node is hidden or destroyed.
    const PendingGrant& PayIfHidden(Node& node) const;

    // Until its animation has ended, even when the payment was made early.
    bool IsPending() const;
    // Makes the payment, unless it was made early, then runs what follows. Does nothing the second time.
    void Pay() const;
    void operator()() const { Pay(); }

    // Whether any payment is still owed.
    static bool AnyOwed();
    // Makes every payment that is still owed, but leaves what follows it, and the block on touches, to the end of its
    // animation: for a save that may wait no longer.
    static void PayOwed();
    // For quitting, ahead of the last save. A run that ends without it, as a killed process does, pays nothing.
    static void PayAll();

private:
    struct Debt;
    class Ledger;

    // The ledger sees from the number of holders that the last copy is gone.
    std::shared_ptr<Debt> debt;
};
