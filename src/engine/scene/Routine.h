#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RunningRoutine;

// What a routine waits for. It always waits at least until the next time that its kind of wait is served.
struct Wait {
    enum class Kind { Scaled, Real, EndOfFrame };

    Kind kind = Kind::Real;
    double seconds = 0;
};

inline Wait Seconds(double seconds)
{
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame()
{
    return {};
}
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

// A function that can wait: `co_await Seconds(1)`, or `co_await` another routine. Component::StartRoutine runs it.
// Stopping a routine destroys its local variables, so a guard object can undo what it began. Take arguments by value:
// a reference, like a lambda's captures, is gone by the time the routine resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Waits for a time, or for an inner routine.
    struct Awaiter {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Handle waiting) const;
        void await_resume() const;

        Wait wait;
        Handle inner;
    };

    // Goes back to the routine that waited for this one.
    struct Returner {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ending) const noexcept { return ending.promise().outer; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Returner final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        Awaiter await_transform(Wait wait) const { return {wait, nullptr}; }
        Awaiter await_transform(const Routine& inner) const { return {{}, inner.handle}; }

        RunningRoutine* run = nullptr;
        std::coroutine_handle<> outer = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// Refers to a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on until it next waits.
    void Stop();

private:
    friend class RoutineScheduler;

    std::weak_ptr<RunningRoutine> run;
};
