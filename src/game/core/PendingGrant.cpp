#include "game/core/PendingGrant.h"

#include "game/core/MonoSingleton.h"
#include "game/ui/panels/UI_RewardPanel.h"

#include <algorithm>

struct PendingGrant::Debt {
    Action pay;
    Event<> afterwards;
    std::vector<Ref<Node>> watched;
    bool blocksInput = false, paid = false;

    bool HasLostANode() const
    {
        return std::ranges::any_of(
            watched, [](const Ref<Node>& node) { return !node.IsAlive() || !node->IsActiveInHierarchy(); });
    }
};

// Holds the unpaid grants. It pays the abandoned ones in a step of its own, because a destructor is no safe place for
// game code: the last copy may go while the scene is half freed.
class PendingGrant::Ledger : public MonoSingleton<Ledger> {
public:
    void Settle(std::shared_ptr<Debt> debt)
    {
        if (std::exchange(debt->paid, true))
            return;
        std::erase(unpaid, debt);
        if (debt->blocksInput && std::ranges::none_of(unpaid, &Debt::blocksInput))
            UI_RewardPanel::IgnoreAllClick(false);
        if (const Action pay = std::exchange(debt->pay, nullptr))
            Guarded("grant", pay);
        debt->afterwards();
        debt->afterwards.Clear();
    }

    std::vector<std::shared_ptr<Debt>> unpaid;

private:
    void LateUpdate() override
    {
        const auto isDue = [](const auto& debt) { return debt.use_count() == 1 || debt->HasLostANode(); };
        for (auto due = unpaid.begin(); (due = std::ranges::find_if(unpaid, isDue)) != unpaid.end();)
            Settle(*due);
    }
};

PendingGrant::PendingGrant(Action pay) : debt(std::make_shared<Debt>())
{
    debt->pay = std::move(pay);
    Ledger::Instance().unpaid.push_back(debt);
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
    return debt && !debt->paid;
}

void PendingGrant::Pay() const
{
    if (IsPending())
        Ledger::Instance().Settle(debt);
}

bool PendingGrant::AnyPending()
{
    return Ledger::Exists() && !Ledger::Instance().unpaid.empty();
}

void PendingGrant::PayAll()
{
    // A payment may begin another grant.
    Ledger& ledger = Ledger::Instance();
    while (!ledger.unpaid.empty())
        ledger.Settle(ledger.unpaid.front());
}
