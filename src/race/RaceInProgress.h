#pragma once

#include "src/core/SingletonSlot.h"

#include <map>

namespace Tarvo::Velorun {

// What the screens read of the race being run: the level in progress registers itself here, so the
// interface can show places without knowing the level flow above it.
class RaceInProgress {
public:
    virtual ~RaceInProgress() = default;

    // The race in progress, or null between races.
    static const RaceInProgress* Current() { return current.Get(); }

    virtual int PlayerCarPlaceInRace() const = 0;
    // Car instance id -> place (1 = first).
    virtual const std::map<int, int>& CarIDToCarPlaceInRaceMap() const = 0;
    // The player has crossed the finish.
    virtual bool IsCompleted() const = 0;

protected:
    static void SetCurrent(const RaceInProgress* race) { current.Set(race); }

private:
    static inline SingletonSlot<const RaceInProgress*> current;
};

} // namespace Tarvo::Velorun
