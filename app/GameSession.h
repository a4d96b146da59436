#pragma once

#include "app/CommandLine.h"

namespace Velorun {

// Runs the game from its start-up scene until the window closes or the frame budget is spent, then
// saves what the player has. Returns the process exit code.
int RunGame(const CommandLine& line);

} // namespace Velorun
