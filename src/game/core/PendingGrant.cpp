#include "game/core/PendingGrant.h"

#include "game/core/MonoSingleton.h"
#include "game/ui/panels/UI_RewardPanel.h"

#include <algorithm>

struct PendingGrant::Debt {
    Action pay;
    Event<> afterwards;
    std::vector<Ref<Node>> watched;
    // Whether the payment has been made, and whether the animation has ended too.
    bool blocksInput = false, paid = false, settled = false;

    void MakePayment()
    {
        if (std::exchange(paid, true))
            return;
        if (const Action action = std::exchange(pay, nullptr))
            Guarded("grant", action);
    }

    bool HasLostANode() const
    {
        return std::ranges::any_of(
            watched, [](const Ref<Node>& node) { return !node.IsAlive() || !node->IsActiveInHierarchy(); });
    }
};

// Holds the grants whose animations have not ended. It pays the abandoned ones in a step of its own, because a
// destructor is no safe place for game code: the last copy may go while the scene is half freed.
class PendingGrant::Ledger : public MonoSingleton<Ledger> {
public:
    void Settle(std::shared_ptr<Debt> debt)
    {
        if (std::exchange(debt->settled, true))
            return;
        std::erase(unsettled, debt);
        if (debt->blocksInput && std::ranges::none_of(unsettled, &Debt::blocksInput))
            UI_RewardPanel::IgnoreAllClick(false);
        debt->MakePayment();
        debt->afterwards();
        debt->afterwards.Clear();
    }

    std::shared_ptr<Debt> FirstOwed() const
    {
        const auto owed = std::ranges::find(unsettled, false, &Debt::paid);
        return owed == unsettled.end() ? nullptr : *owed;
    }

    // Paid early or not, until their animations end.
    std::vector<std::shared_ptr<Debt>> unsettled;

private:
    void LateUpdate() override
    {
        const auto isDue = [](const auto& debt) { return debt.use_count() == 1 || debt->HasLostANode(); };
        for (auto due = unsettled.begin(); (due = std::ranges::find_if(unsettled, isDue)) != unsettled.end();)
            Settle(*due);
    }
};

PendingGrant::PendingGrant(Action pay) : debt(std::make_shared<Debt>())
{
    debt->pay = std::move(pay);
    debt->paid = !debt->pay;
    Ledger::Instance().unsettled.push_back(debt);
}

const PendingGrant& PendingGrant::Then(const Object* owner, Action action) const
{
    if (IsPending() && action)
        debt->afterwards.Add(owner, std::move(action));
    return *this;
}

const PendingGrant& PendingGrant::BlockInput() const
{
    if (IsPending()) {
        debt->blocksInput = true;
        UI_RewardPanel::IgnoreAllClick(true);
    }
    return *this;
}

const PendingGrant& PendingGrant::PayIfHidden(Node& node) const
{
    if (IsPending())
        debt->watched.emplace_back(node);
    return *this;
}

bool PendingGrant::IsPending() const
{
    return debt && !debt->settled;
}

void PendingGrant::Pay() const
{
    if (IsPending())
        Ledger::Instance().Settle(debt);
}

bool PendingGrant::AnyOwed()
{
    return Ledger::Exists() && Ledger::Instance().FirstOwed();
}

void PendingGrant::PayOwed()
{
    if (!Ledger::Exists())
        return;
    // A payment may begin another grant.
    while (const std::shared_ptr<Debt> owed = Ledger::Instance().FirstOwed())
        owed->MakePayment();
}

void PendingGrant::PayAll()
{
    Ledger& ledger = Ledger::Instance();
    while (!ledger.unsettled.empty())
        ledger.Settle(ledger.unsettled.front());
}
