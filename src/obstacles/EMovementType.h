/*
 * Two movement modes; a value-initialised variable is Once.
 */
#pragma once

namespace Tarvo::Velorun {

enum class EMovementType : int {
    Once = 0,
    PingPong = 1,
};

} // namespace Tarvo::Velorun
