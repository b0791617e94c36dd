#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <vector>

// The running components of one kind that the 3D world is drawn from, in the order in which they were enabled.
template <class T>
class Stage {
public:
    static const std::vector<Ref<T>>& All() { return Service<Stage>().members; }
    static void Enter(T& member) { Service<Stage>().members.emplace_back(&member); }
    static void Leave(const T& member)
    {
        std::erase_if(Service<Stage>().members, [&](const Ref<T>& other) { return other.Get() == &member; });
    }

private:
    std::vector<Ref<T>> members;
};
