#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

template <class T>
class Ref;

// Anything that a Ref can point at, or that can own a listener, timer, tween or request. Main thread only.
class Object {
public:
    Object() : life(new Life{this}) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment that its destruction was asked for, which is when everything that it owns ends.
    bool IsDestroyed() const { return life->doomed; }

protected:
    void MarkDestroyed() { life->doomed = true; }
    // Empties every handle, ahead of the destructor.
    void CutHandles();

private:
    template <class T>
    friend class Ref;

    struct Life {
        Object* object;
        unsigned holders = 1;
        bool doomed = false;

        void Release();
    };

    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

    Life* life;
};

// A handle that owns nothing and reads as empty once its object is gone. Reaching through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(object ? static_cast<const Object*>(object)->life : nullptr) { Hold(); }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : object(other.object), life(other.life) { Hold(); }
    Ref(Ref&& other) noexcept : object(other.object), life(std::exchange(other.life, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        std::swap(life, other.life);
        return *this;
    }
    ~Ref()
    {
        if (life)
            life->Release();
    }

    T* Get() const { return life && life->object ? object : nullptr; }
    T& operator*() const
    {
        if (!Get()) [[unlikely]]
            Object::ThrowEmpty(typeid(T*));
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    // Stricter than "not empty": an object whose destruction is deferred can be reached until the frame ends, but is
    // no longer alive.
    bool IsAlive() const { return life && !life->doomed; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Hold()
    {
        if (life)
            ++life->holders;
    }

    T* object = nullptr;
    Object::Life* life = nullptr;
};

// Wraps a callback so that it does nothing once its owner is destroyed, which makes capturing the owner safe.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback)
{
    return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}
