/*
 * Forwards the accessor on The to the register's singleton instance.
 */
#include "src/core/The.h"

#include "src/obstacles/RaceTrackObstaclesRegister.h"

namespace Tarvo {

Velorun::RaceTrackObstaclesRegister& The::RaceTrackObstaclesRegister() {
    return Velorun::RaceTrackObstaclesRegister::Instance();
}

} // namespace Tarvo
