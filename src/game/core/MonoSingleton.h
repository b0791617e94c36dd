#pragma once

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

// The base of a manager T that is a component and exists once in a run: one that a scene holds, or else one made on
// first use, on a persistent node named after its class.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        if (!Exists()) {
            // Hidden until it is stored, so that its own hooks can ask for the instance.
            Node& holder = Node::Create(NameOfType(typeid(T)));
            holder.MakePersistent();
            holder.SetActive(false);
            Stored() = holder.Add<T>();
            holder.SetActive(true);
        }
        return *Stored();
    }
    static bool Exists() { return Stored().IsAlive(); }

    // Destroys the manager's node. The next Instance makes a fresh one.
    static void Close()
    {
        if (Exists())
            Stored()->GetNode().Destroy();
    }

protected:
    // An override calls this first.
    void OnCreate() override
    {
        if (!Exists())
            Stored() = static_cast<T*>(this);
    }

private:
    static Ref<T>& Stored() { return Service<Ref<T>>(); }
};
