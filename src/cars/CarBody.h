#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Tarvo::Velorun {

class CarObstacleBounds;
class CarTrigger;

// The swappable visual body of a car, with the parts the simulation takes from the model. The children of
// CarBodyLODs are the detail levels; each level's material slots are its children's renderers in order.
class CarBody : public Engine::Behaviour {
public:
    Engine::Transform* CenterOfMass = nullptr;
    Engine::Transform* CarBodyLODs = nullptr;
    CarTrigger* Trigger = nullptr;
    Velorun::CarObstacleBounds* CarObstacleBounds = nullptr;
};

} // namespace Tarvo::Velorun
