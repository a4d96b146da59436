/*
 * Starts the blinkers that are set on activation and stops them on deactivation; the base class
 * filters out repeated calls.
 */
#include "src/obstacles/ObstacleBlinkingActivationBehaviour.h"

namespace Tarvo::Velorun {

void ObstacleBlinkingActivationBehaviour::ActivateInternal() {
    for (const auto& blinker : blinkers)
        if (blinker) blinker->StartBlinking();
}

void ObstacleBlinkingActivationBehaviour::DeactivateInternal() {
    for (const auto& blinker : blinkers)
        if (blinker) blinker->Stop();
}

} // namespace Tarvo::Velorun
