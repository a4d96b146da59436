/*
 * Keeps the started routines and resumes each when its wait is due, in one phase after the Update
 * callbacks and another at the end of the frame. Start runs a routine up to its first wait, and
 * each wait leaves its kind on the task for the phases to test. Stop and StopAllOf only set a
 * flag; tasks leave the list in Sweep.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

RoutineTask::~RoutineTask() {
    // Only the root is freed here: a child Routine held in its parent's frame frees its own
    // coroutine when that frame goes.
    if (root) root.destroy();
}

std::vector<std::shared_ptr<RoutineTask>>& RoutineScheduler::Tasks() {
    static std::vector<std::shared_ptr<RoutineTask>> tasks;
    return tasks;
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // Takes the coroutine away from the parameter, whose destructor would otherwise free it while
    // the task still uses it.
    auto handle = routine.Release();
    if (!handle) return {};
    auto task = std::make_shared<RoutineTask>();
    task->root = task->current = handle;
    task->owner = owner;
    task->startFrame = Time::frameCount();
    handle.promise().task = task.get();
    Tasks().push_back(task);
    // The task is listed before this first run, so StopAllOf called from inside the routine finds
    // it.
    Resume(*task);
    return Coroutine(task);
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    // Does nothing for an empty handle or a task already freed.
    if (auto task = routine.Task().lock()) task->stopped = true;
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (auto& task : Tasks()) {
        if (task->owner == owner) task->stopped = true;
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished || task.stopped) return;
    // Keeps Sweep from freeing a coroutine that is still executing, as when a routine calls
    // StopAll.
    task.running = true;
    task.wait = RoutineWait::None;
    task.current.resume();
    task.running = false;
}

namespace {

bool ReadyAfterUpdate(RoutineTask& task) {
    // A wait begun in frame 10 is first tested in frame 11, even Seconds(0).
    if (Time::frameCount() <= task.startFrame) return false;
    switch (task.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::ScaledSeconds: return Time::time() >= task.resumeAt;
    case RoutineWait::RealtimeSeconds: return Time::unscaledTime() >= task.resumeAt;
    case RoutineWait::Until: return task.predicate();
    case RoutineWait::While: return !task.predicate();
    case RoutineWait::EndOfFrame:
    case RoutineWait::None: return false;
    }
    return false;
}

} // namespace

void RoutineScheduler::ResumeAfterUpdate() {
    // Routines started during this walk began this frame; their waits cannot be due yet.
    const size_t count = Tasks().size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because a routine started during Resume may grow the vector and move its
        // elements.
        std::shared_ptr<RoutineTask> task = Tasks()[i];
        if (task->finished || task->stopped) continue;
        if (ReadyAfterUpdate(*task)) Resume(*task);
    }
    Sweep();
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    const size_t count = Tasks().size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineTask> task = Tasks()[i];
        // There is no frame test here, so a wait begun in Update ends in the same frame. A routine
        // that awaits EndOfFrame again is not revisited by this walk and resumes at the next one.
        if (!task->finished && !task->stopped && task->wait == RoutineWait::EndOfFrame) Resume(*task);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(Tasks(), [](const std::shared_ptr<RoutineTask>& t) {
        return (t->finished || t->stopped) && !t->running;
    });
}

void RoutineScheduler::StopAll() {
    for (auto& task : Tasks()) task->stopped = true;
    Sweep();
}

size_t RoutineScheduler::RunningCount() {
    return static_cast<size_t>(std::count_if(Tasks().begin(), Tasks().end(), [](const auto& t) {
        return !t->finished && !t->stopped;
    }));
}

} // namespace Engine
