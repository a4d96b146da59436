#pragma once

#include "src/core/Action.h"

#include <vector>

namespace Tarvo::Animations {

// Calls each callback in turn; one that throws is logged and the others still run.
void InvokeGuarded(const std::vector<Action<>>& callbacks);

} // namespace Tarvo::Animations
