#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

using Action = std::function<void()>;

// A list of listeners, each of which ends with its owner. Listeners may be added, replaced or removed while the event
// is raised: a removed one is not called any more, and an added one waits for the next time. An error in one is logged
// and the rest still run.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(const Object* owner, Callback callback)
    {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }
    template <class Owner, class Class>
    void Add(Owner* owner, void (Class::*method)(Args...))
    {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Makes this the only listener.
    template <class Owner, class Handler>
    void Set(Owner* owner, Handler handler)
    {
        Clear();
        Add(owner, std::move(handler));
    }

    // Adds a listener in place of those that the same owner added before.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler)
    {
        Remove(owner);
        Add(owner, std::move(handler));
    }

    void Remove(const Object* owner)
    {
        for (const auto& listener : listeners)
            if (listener->owner == owner)
                listener->owner = nullptr;
    }

    void Clear()
    {
        for (const auto& listener : listeners)
            listener->owner = nullptr;
        listeners.clear();
    }

    bool HasListeners() const
    {
        for (const auto& listener : listeners)
            if (listener->owner.IsAlive())
                return true;
        return false;
    }

    void operator()(Args... args) const
    {
        for (const auto& listener : decltype(listeners)(listeners))
            if (listener->owner.IsAlive())
                Guarded("listener", [&] { listener->callback(args...); });
    }

private:
    struct Listener {
        Ref<const Object> owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};
