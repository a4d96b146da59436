/*
 * Turns a collider's entry into an interaction, an activation or a warning on the obstacle, then
 * informs the receiver on the collider's object.
 */
#include "src/obstacles/ObstacleTrigger.h"

#include "src/obstacles/IObstacleTriggerEventReceiver.h"
#include "src/obstacles/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Tarvo::Velorun {
void ObstacleTrigger::OnTriggerEnter(Engine::Collider* other) {
    IObstacleTriggerEventReceiver* receiver = other ? other->gameObject()->GetComponent<IObstacleTriggerEventReceiver>() : nullptr;
    // A collider without a receiver still sets off the obstacle, but as a non-player.
    const bool isPlayer = receiver && receiver->IsPlayer();
    Velorun::Obstacle* target = obstacle.Get();
    if (target && target->enabled()) {
        switch (triggerEventType) {
        case EObstacleTriggerEventType::Interaction:
            target->Interact(isPlayer);
            // Interaction triggers stay on for repeated contacts unless the obstacle is one-time;
            // the other two kinds switch off after the first.
            if (target->IsOneTimeInteraction()) gameObject()->SetActive(false);
            break;
        case EObstacleTriggerEventType::Activation:
            target->Activate(isPlayer);
            gameObject()->SetActive(false);
            break;
        case EObstacleTriggerEventType::Warning:
            target->ShowWarning();
            gameObject()->SetActive(false);
            break;
        }
    }
    // The receiver is told even when the obstacle is unset or disabled.
    if (receiver) receiver->OnObstacleTriggerTriggered(this);
    if (oneTime) gameObject()->SetActive(false);
}

} // namespace Tarvo::Velorun
