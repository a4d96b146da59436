/*
 * Connects coroutines to the scheduler's task. A routine awaiting another makes the child the
 * task's current coroutine, and the child's end hands control back. Awaiting a RoutineAwaiter
 * instead stores the wait on the task, for the scheduler to test later.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <string>

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // The task's current handle must return to the parent, or the next resume would hit the
    // finished child. The continuation is untyped, so the typed handle is rebuilt from its
    // address.
    if (p.continuation) {
        // Back to the routine that awaited this one.
        p.task->current = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    // Nothing is left to run, so control returns to whoever called resume.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown so the catch clauses can tell a std::exception, which carries a message, from
        // anything else.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
    if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The child shares its parent's task, so waits inside it land on the same record. Returning its
// handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    child.task->current = handle;
    return handle;
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineTask* task = h.promise().task;
    task->current = h;
    task->wait = kind;
    task->predicate = std::move(predicate);
    // Renewed at every wait, so the wait is not tested again in the frame that began it.
    task->startFrame = Time::frameCount();
    // At game time 2.0, Seconds(0.5) is due at 2.5.
    if (kind == RoutineWait::ScaledSeconds) task->resumeAt = Time::time() + seconds;
    if (kind == RoutineWait::RealtimeSeconds) task->resumeAt = Time::unscaledTime() + seconds;
}

bool Coroutine::IsRunning() const {
    auto t = task.lock();
    // The lock fails once the task has been freed; the flags cover the time between its end and
    // the sweep.
    return t && !t->finished && !t->stopped;
}

} // namespace Engine
