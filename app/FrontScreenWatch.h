#pragma once

#include <string>

namespace Velorun {

// The screen in front and how long it has stood there. The clock starts again when the screen changes and
// when a race under it starts or ends: a race is waited out under its own limit, so a screen the race ran
// under gets its full time to move on once the race is over.
class FrontScreenWatch {
public:
    // True when a different screen came in front.
    bool Observe(const std::string& frontScreen, bool racing, float now);
    float Seconds(float now) const { return now - since; }

private:
    std::string screen;
    float since = 0.0f;
    bool raceRunning = false;
};

} // namespace Velorun
