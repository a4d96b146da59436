#pragma once

#include "src/level/LevelDocument.h"

#include <string>

namespace Tarvo::Velorun {

// A plain straight road with no obstacles, raced in place of a level whose document cannot be used, so
// a damaged file costs the player that track's look rather than the game.
class DefaultTrack {
public:
    static LevelDocument Make(const std::string& name);
};

} // namespace Tarvo::Velorun
