#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Velorun {

// The trigger volume of an obstacle; the receivers it meets read its object (tag "Wall" crashes a car).
class ObstacleTrigger : public Engine::Behaviour {};

} // namespace Tarvo::Velorun
