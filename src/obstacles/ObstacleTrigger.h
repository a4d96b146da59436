#pragma once

#include "src/obstacles/EObstacleTriggerEventType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Tarvo::Velorun {

class Obstacle;

// A trigger volume around an obstacle: a warning zone, an activation zone or the contact zone.
class ObstacleTrigger : public Engine::Behaviour {
public:
    Engine::Ref<Velorun::Obstacle> obstacle;
    EObstacleTriggerEventType triggerEventType = EObstacleTriggerEventType::Interaction;
    bool oneTime = false;

    Velorun::Obstacle* Obstacle() const { return obstacle.Get(); }
    EObstacleTriggerEventType TriggerEventType() const { return triggerEventType; }

    void OnTriggerEnter(Engine::Collider* other) override;
};

} // namespace Tarvo::Velorun
