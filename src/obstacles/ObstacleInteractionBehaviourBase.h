#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Velorun {

// Extra work an obstacle does on every accepted interaction.
class ObstacleInteractionBehaviourBase : public Engine::Behaviour {
public:
    virtual void OnInteraction() = 0;
};

} // namespace Tarvo::Velorun
