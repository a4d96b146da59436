#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

#include <memory>

namespace Engine {

// Owns every tween and sequence in a pool of reused slots and advances the running ones once per frame.
// The main loop calls Update after the Update callbacks and frame routines, before LateUpdate, with the
// frame's scaled and unscaled delta; a tween created before then moves in the same frame. Steady frames
// allocate nothing: slots, their lists and the running list only grow when a tween starts.
class TweenManager {
public:
    // A new tween of `value` (none for a sequence), started: it begins with the next Update.
    static Tween Create(std::unique_ptr<TweenValueBase> value, float duration);
    // The record a handle names, or null once its slot has been freed.
    static TweenRecord* Find(int slot, uint32_t generation);
    static TweenRecord& Record(int slot);

    // Main loop only.
    static void Update(float deltaTime, float unscaledDeltaTime);

    static void Kill(TweenRecord& record, bool complete);
    // Every tween with this target, nested ones too (they stop inside their sequence). Returns how many.
    static int KillTarget(const Object* target, bool complete);
    // Stops everything without callbacks (shutdown and test teardown).
    static void KillAll();

    static bool IsTweening(const Object* target);
    // Tweens and sequences the manager advances itself that are still playing.
    static int ActiveCount();

private:
    static void Sweep();
    static void Free(int slot);
};

} // namespace Engine
