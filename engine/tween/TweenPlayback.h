#pragma once

#include "engine/tween/TweenRecord.h"

namespace Engine {

// Moves tweens and sequences along their timelines. A tween's state is a function of its time; a
// sequence walks from where it stands to the new time pass by pass, so callbacks it crosses run once per
// pass, also when one frame skips over several of them.
class TweenPlayback {
public:
    // Moves to `total` seconds since the start (delay included) and applies the value. Silent moves run no
    // callbacks (rewinding a sequence between passes).
    static void Goto(TweenRecord& record, double total, bool silent);
    // With completion: jump to the end, running the callbacks on the way and OnComplete. Either way the
    // tween (and everything nested in it) stops for good.
    static void Kill(TweenRecord& record, bool complete);
    // After the last pass; after the current pass for a tween that loops for ever.
    static double EndTime(const TweenRecord& record);
};

} // namespace Engine
