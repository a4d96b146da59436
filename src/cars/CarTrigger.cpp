/*
 * Passes trigger contacts on to the car actor. When two cars touch, each trigger notifies the
 * receiver on the other, so the player's reaction comes from the other car's event. Contacts
 * without an actor are ignored.
 */
#include "src/cars/CarTrigger.h"

#include "src/cars/PlayerCarActor.h"
#include "src/obstacles/ObstacleTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Tarvo::Velorun {

void CarTrigger::SetCarActor(CarActor* actor) {
    m_CarActor = actor;
    // A null actor fails the cast, so detaching also clears the player flag.
    isPlayer = dynamic_cast<PlayerCarActor*>(actor) != nullptr;
}

void CarTrigger::OnObstacleTriggerTriggered(ObstacleTrigger* obstacleTrigger) {
    if (!obstacleTrigger || !obstacleTrigger->gameObject()->CompareTag(WallTag)) return;
    if (CarActor* actor = carActor()) actor->OnCollidedWithObstacle();
}

void CarTrigger::OnCarTriggerTriggered(CarTrigger& /*carTrigger*/) {
    if (!isPlayer) return;
    if (CarActor* actor = carActor()) actor->OnCollidedWithCar();
}

void CarTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other) return;
    auto* receiver = other->gameObject()->GetComponent<ICarTriggerEventReceiver>();
    // The receiver may be this trigger itself, which must not count as another car.
    if (receiver && receiver != this) receiver->OnCarTriggerTriggered(*this);
}

} // namespace Tarvo::Velorun
