/*
 * Defines the accessors of The for the player's car and the AI parameters, each forwarding to
 * Velorun.
 */
#include "src/core/The.h"

#include "src/cars/AIParameters.h"
#include "src/cars/PlayerCarActor.h"

namespace Tarvo {

Velorun::PlayerCarActor* The::PlayerCar() { return Velorun::PlayerCarActor::Current(); }
const Velorun::AIParameters& The::AIParameters() { return Velorun::AIParameters::Instance(); }

} // namespace Tarvo
