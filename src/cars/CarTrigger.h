#pragma once

#include "src/cars/ICarTriggerEventReceiver.h"
#include "src/obstacles/IObstacleTriggerEventReceiver.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Tarvo::Velorun {

class CarActor;

// The trigger volume of a car body: turns touches of walls and other cars into its car actor's hit reactions.
class CarTrigger : public Engine::Behaviour, public IObstacleTriggerEventReceiver, public ICarTriggerEventReceiver {
public:
    static constexpr const char* WallTag = "Wall";

    // Null (and not the player) until the body is put on a car.
    CarActor* carActor() const { return m_CarActor.Get(); }
    void SetCarActor(CarActor* actor);

    bool IsPlayer() const override { return isPlayer; }
    // Walls crash the car, bots and the player alike.
    void OnObstacleTriggerTriggered(ObstacleTrigger* obstacleTrigger) override;
    // Only the player's car reacts, so it hears every touch with a bot once.
    void OnCarTriggerTriggered(CarTrigger& carTrigger) override;

    void OnTriggerEnter(Engine::Collider* other) override;

private:
    Engine::Ref<CarActor> m_CarActor;
    bool isPlayer = false;
};

} // namespace Tarvo::Velorun
