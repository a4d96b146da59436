/*
 * Answers with the attached car's current distance on each call, and leaves the answer to the base
 * class until a car is attached.
 */
#include "src/cars/CarObstacleBounds.h"

#include "src/cars/CarActor.h"

namespace Tarvo::Velorun {

CarObstacleBounds::CarObstacleBounds() {
    m_IsLethal = false;
    m_IsMovingByTrack = true;
}

float CarObstacleBounds::DistanceFromRaceTrackStart() {
    return carActor ? carActor->DistanceFromStart() : ObstacleBounds::DistanceFromRaceTrackStart();
}

} // namespace Tarvo::Velorun
