#pragma once

namespace Tarvo {

// How the root updater drives a layer.
enum class EUpdateType : int {
    Regular = 0,
    Physics = 1,
    UnscaledTime = 2,
    LateUpdate = 3,
};

} // namespace Tarvo
