/*
 * How an obstacle starts: as placed, with its body hidden, or already activated.
 */
#pragma once

namespace Tarvo::Velorun {

enum class EInitialState : int {
    Default = 0,
    Disabled = 1,
    Activated = 2,
};

} // namespace Tarvo::Velorun
