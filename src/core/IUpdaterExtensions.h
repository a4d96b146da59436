#pragma once

#include "src/core/Action.h"
#include "src/core/BaseTimer.h"
#include "src/core/BaseUpdateSystem.h"

#include <memory>

namespace Tarvo {

class IUpdaterExtensions {
public:
    // Runs action once delay seconds of the updater's own time have passed (so it follows the layer's
    // pause and clear). The timer is kept alive while it is in the updater it was made for and is
    // freed at a later call once it has left it (fired and pruned, removed, or cleared); a caller that
    // keeps the returned timer to stop it early shares it, so the handle never dangles.
    static std::shared_ptr<BaseTimer> CallActionDelayed(BaseUpdateSystem& updater, float delay, Action<> action);
};

} // namespace Tarvo
