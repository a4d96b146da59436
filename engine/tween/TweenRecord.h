#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// One thing on a sequence's timeline: a nested tween (child is its slot) or a callback (child is -1).
struct SequenceEntry {
    double start = 0.0;
    double span = 0.0;
    int child = -1;
    std::function<void()> callback;
};

// The state of one tween or sequence in the manager's pool. Handles name it by slot and generation, so a
// handle to a finished tween reads as inactive even after its slot has been reused.
struct TweenRecord {
    uint32_t generation = 0;
    bool inUse = false;
    // Stopped for good; the slot is freed by the next sweep (never while a callback of it may be running).
    bool killed = false;
    // The sequence this tween plays in, or -1 for a tween the manager advances itself.
    int parent = -1;

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    Ease ease = Easing::DefaultEase;
    float overshoot = Easing::DefaultOvershoot;

    const Object* target = nullptr;
    std::shared_ptr<ObjectLife> targetLife;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Time since the tween was started, delay included.
    double elapsed = 0.0;
    bool started = false;
    // At its end with OnComplete run; cleared if a parent sequence plays it backwards again.
    bool complete = false;
    // Inside its own advance: a Kill(true) from one of its callbacks completes it once that returns.
    bool busy = false;
    bool completeRequested = false;
    // On its way to the end after a Kill(true); further requests to complete it change nothing.
    bool completing = false;

    std::unique_ptr<TweenValueBase> value;  // tweens only

    // Sequences only: the timeline, and where on it the sequence stands (loop and time within the loop).
    bool isSequence = false;
    std::vector<SequenceEntry> entries;
    double lastStart = 0.0;
    int loopIndex = 0;
    double loopTime = 0.0;
    // The next move also fires callbacks sitting exactly where it begins (a fresh pass).
    bool fresh = true;

    bool TargetDestroyed() const { return targetLife && !targetLife->alive; }
    bool Infinite() const { return loops < 0; }
    // Delay plus every pass; a for-ever tween spans one pass where a length is needed.
    double Span() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
};

} // namespace Engine
