/*
 * Owns a unit's states and drives the current one, after BaseAI has gathered them and InitAI has
 * moved them in.
 */
#include "game/units/FSMCore.h"

#include "engine/base/Log.h"

#include <utility>

void FSMCore::AddState(std::unique_ptr<FSMState> state)
{
    if (FindState(state->name))
        Log::Error("FSMCore Add Error : Repeat State by Type {}", state->name);
    else
        stateCache.push_back(std::move(state));
}

FSMState* FSMCore::FindState(std::string_view name) const
{
    for (const auto& state : stateCache)
        if (state->name == name)
            return state.get();
    return nullptr;
}

void FSMCore::SwitchState(std::string_view name)
{
    FSMState* next = FindState(name);
    // An unknown name leaves the current state running, without its Exit.
    if (!next) {
        Log::Error("Can't Find FSM State by Type = {}", name);
        return;
    }
    if (currentState)
        currentState->Exit();
    // Set before Enter, so that a switch made inside Enter leaves the new state, not the old one.
    currentState = next;
    next->Enter();
}

void FSMCore::TickTime(float timeHeap)
{
    if (currentState)
        currentState->Stay(timeHeap);
}

void BaseAI::Remove(std::string_view stateName)
{
    std::erase_if(states, [&](const auto& state) { return state->name == stateName; });
}

void BaseAI::InitAI(CFSM& cFSM)
{
    for (auto& state : std::exchange(states, {}))
        cFSM.AddState(std::move(state));
}
