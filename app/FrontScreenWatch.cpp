/*
 * Compares each call with the one before; a race starting or ending restarts the clock yet returns
 * false.
 */
#include "app/FrontScreenWatch.h"

namespace Velorun {

bool FrontScreenWatch::Observe(const std::string& frontScreen, bool racing, float now) {
    const bool changed = frontScreen != screen;
    if (changed || racing != raceRunning) since = now;
    screen = frontScreen;
    raceRunning = racing;
    return changed;
}

} // namespace Velorun
