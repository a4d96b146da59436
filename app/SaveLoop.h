#pragma once

#include "engine/core/EngineModule.h"

namespace Velorun {

// The driver of a kill test of the save. In the first frame, once the start-up has loaded the profile, it
// prints "loaded B" with the balance found, then raises the balance by one and saves the profile, count
// times in a row, printing "saving B" before each save and "saved B" once the store reports it on disk; then
// the game quits. Every line is flushed at once, so a kill cannot swallow one that was printed. The balance
// only grows, so whatever a kill leaves on disk names the save it came from.
class SaveLoop : public Engine::EngineModule {
public:
    explicit SaveLoop(int saves) : count(saves) {}

    void BeginFrame() override;

    // True when there was no profile to save or the balance could grow no further.
    bool Failed() const { return failed; }

private:
    void Fail(const char* reason);

    int count = 0;
    bool ran = false;
    bool failed = false;
};

} // namespace Velorun
