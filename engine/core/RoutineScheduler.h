#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

// One running top-level routine and what it waits for.
struct RoutineTask {
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<Routine::promise_type> current;
    Behaviour* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    float resumeAt = 0.0f;
    int startFrame = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool stopped = false;
    bool running = false;

    ~RoutineTask();
};

// Owns every running routine and resumes each at the frame phase its wait names.
class RoutineScheduler {
public:
    static Coroutine Start(Behaviour* owner, Routine routine);
    static void Stop(const Coroutine& routine);
    static void StopAllOf(const Behaviour* owner);

    // Main loop phases.
    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();
    static void StopAll();
    static size_t RunningCount();

private:
    static void Resume(RoutineTask& task);
    static void Sweep();
    static std::vector<std::shared_ptr<RoutineTask>>& Tasks();
};

} // namespace Engine
