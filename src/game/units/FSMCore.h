#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One state of a machine. It is made once and entered any number of times.
class FSMState {
public:
    // The name is a constant: it is not copied.
    explicit FSMState(std::string_view name) : name(name) {}
    virtual ~FSMState() = default;

    virtual void Enter() {}
    virtual void Stay(float /*timeHeap*/) {}
    virtual void Exit() {}

    const std::string_view name;
};

// A state machine. No state is current until the first switch.
class FSMCore {
public:
    // A second state of one name is refused with an error.
    void AddState(std::unique_ptr<FSMState> state);
    // Null when it has none of that name.
    FSMState* FindState(std::string_view name) const;
    // Takes effect at once, also from inside a state. A switch to the current state leaves and enters it again.
    void SwitchState(std::string_view name);
    void TickTime(float timeHeap);

    FSMState* CurState() const { return currentState; }

private:
    std::vector<std::unique_ptr<FSMState>> stateCache;
    FSMState* currentState = nullptr;
};

using CFSM = FSMCore;

// The states of one kind of unit, on their way into its machine. A kind starts from those of its family, then adds,
// replaces and removes.
class BaseAI {
public:
    explicit BaseAI(std::string name = "BaseAI") : name(std::move(name)) {}

    // Takes the place of a state of the same name.
    template <class State, class... Args>
    void Add(Args&&... args)
    {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        Remove(state->name);
        states.push_back(std::move(state));
    }
    void Remove(std::string_view stateName);
    void InitAI(CFSM& cFSM);

    std::string name;

private:
    std::vector<std::unique_ptr<FSMState>> states;
};
