#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Node.h"

// The base of a manager T that a scene brings, and that outlives the scene. It is never made on demand.
template <class T>
class DontDestroy : public Component {
public:
    // Throws while there is none.
    static T& Instance() { return *Service<Ref<T>>(); }
    static bool Exists() { return Service<Ref<T>>().IsAlive(); }

protected:
    // An override calls this first.
    void OnCreate() override
    {
        Service<Ref<T>>() = static_cast<T*>(this);
        GetNode().MakePersistent();
    }
};
