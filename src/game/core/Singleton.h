#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <memory>

// The base of a plain service T that exists once in a run, from its first use on.
template <class T>
class Singleton : public Object {
public:
    static T& Instance()
    {
        std::unique_ptr<T>& instance = Service<std::unique_ptr<T>>();
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<Singleton&>(*instance).Init();
        }
        return *instance;
    }
    static bool Exists() { return Service<std::unique_ptr<T>>() != nullptr; }

protected:
    // Runs once, when Instance already answers this object.
    virtual void Init() {}
};
