/*
 * Writes the hooks of all probes into one shared journal, so that a test can compare their order
 * across nodes. A hook enters its entry first and then runs the plan set for it.
 */
#include "Probe.h"

#include "engine/scene/Time.h"

REGISTER_COMPONENT(Probe);

std::string Probe::Take()
{
    std::string joined;
    for (const std::string& entry : std::exchange(Service<Journal>().entries, {}))
        joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

void Probe::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(number, others);
    OPTIONAL_FIELDS(target);
    STATE_FIELDS(state);
}

void Probe::Update()
{
    updateDelta = Time::Delta();
    Note("update");
}

void Probe::FixedUpdate()
{
    fixedDelta = Time::Delta();
    ++fixedSteps;
}

void Probe::Note(const std::string& hook)
{
    const std::string entry = GetNode().name + "." + hook;
    Service<Journal>().entries.push_back(entry);
    // This comes last, and works on a local copy, because a plan may destroy this very probe.
    FollowPlan(entry);
}

void Probe::FollowPlan(const std::string& entry)
{
    // Taking the plan out of the map before the call makes it run once and lets it set a new plan
    // for the same entry.
    if (const auto plan = Service<Journal>().plans.extract(entry))
        plan.mapped()();
}

Probe& AddProbe(std::string name, Node* parent)
{
    return Node::Create(std::move(name), parent).Add<Probe>();
}
