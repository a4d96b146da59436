#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
struct RoutineTask;

// A frame routine: a C++20 coroutine the engine resumes frame after frame.
//   Routine Blink() { while (true) { Toggle(); co_await Seconds(0.5f); } }
// Awaiting another Routine runs it to completion inside this one.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Hands control back to the awaiting routine, or ends the task.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };

        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine from a routine runs the child until it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

// A started routine, for StopCoroutine. Empty once the routine has ended or was stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineTask> routineTask) : task(std::move(routineTask)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineTask>& Task() const { return task; }

private:
    std::weak_ptr<RoutineTask> task;
};

enum class RoutineWait { None, NextFrame, EndOfFrame, ScaledSeconds, RealtimeSeconds, Until, While };

// What a suspended routine waits for. Awaiting it records the wait on the running routine.
struct RoutineAwaiter {
    RoutineWait kind;
    float seconds = 0.0f;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the next frame's Update callbacks.
inline RoutineAwaiter NextFrame() { return {RoutineWait::NextFrame, 0.0f, nullptr}; }
// Resumes after this frame has been rendered.
inline RoutineAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame, 0.0f, nullptr}; }
// Scaled game time.
inline RoutineAwaiter Seconds(float s) { return {RoutineWait::ScaledSeconds, s, nullptr}; }
// Real time, unaffected by the time scale.
inline RoutineAwaiter SecondsRealtime(float s) { return {RoutineWait::RealtimeSeconds, s, nullptr}; }
// Tested once per frame, after the Update callbacks.
inline RoutineAwaiter Until(std::function<bool()> condition) { return {RoutineWait::Until, 0.0f, std::move(condition)}; }
inline RoutineAwaiter While(std::function<bool()> condition) { return {RoutineWait::While, 0.0f, std::move(condition)}; }

} // namespace Engine
