/*
 * Takes an obstacle from warning through activation to interaction. Awake applies the initial
 * state, and Interact activates first, then swaps the body for its replacement, hides it, or
 * starts a timer that switches the whole object off. The update layer is given the address of
 * obstacleDisableTimer, a member, so timerOnLayer tracks whether it must be taken off again when
 * the obstacle is disabled or destroyed.
 */
#include "src/obstacles/Obstacle.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLayersManager.h"
#include "src/obstacles/ObstacleActivationBehaviourBase.h"
#include "src/obstacles/ObstacleInteractionBehaviourBase.h"
#include "src/obstacles/ObstacleWarningObject.h"
#include "src/vfx/VFXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tarvo::Velorun {

Obstacle::~Obstacle() { LeaveTimerLayer(); }

void Obstacle::Awake() {
    if (initialState == EInitialState::Activated) Activate(false);
    else if (initialState == EInitialState::Disabled) SetBodyShown(false);
    if (replaceObstacleObjectOnInteraction) replaceObstacleObjectOnInteraction->SetActive(false);
}

void Obstacle::OnDisable() {
    if (obstacleDisableTimer.IsActive()) obstacleDisableTimer.Stop();
    LeaveTimerLayer();
}

void Obstacle::OnDestroy() { LeaveTimerLayer(); }

void Obstacle::ShowWarning() {
    if (isActivated || !warningObject) return;
    warningObject->Activate();
}

void Obstacle::Activate(bool useTaptic) {
    // Nothing in this class clears the flag, so an obstacle activates once in its lifetime.
    if (isActivated) return;
    isActivated = true;
    SetBodyShown(true);
    if (activationBehaviour && !activationBehaviour->IsActivated()) activationBehaviour->Activate();
    if (warningObject && warningObject->IsActive()) warningObject->Disable();
    // activationSound is played by the sound manager once there is one.
    if (useTaptic && useTaptickOnActivation) Engine::Haptics::Play(activationHaptic);
}

void Obstacle::Interact(bool useTaptic) {
    if (isInteracted && oneTimeInteraction) return;
    isInteracted = true;
    // Activating first shows a body that started Disabled, which the IsBodyShown test below
    // depends on; passing false leaves only the interaction haptic to play.
    Activate(false);
    if (interactionBehaviour) interactionBehaviour->OnInteraction();
    if (!VFXOnInteraction.empty()) PlayInteractionEffect();
    // A swap hides the body, which keeps a repeated interaction from moving the replacement again;
    // IsBodyShown also proves that obstacleObject is set.
    if (IsBodyShown() && replaceObstacleObjectOnInteraction) {
        Engine::Transform* body = obstacleObject->transform();
        SetBodyShown(false);
        Engine::Transform* replacement = replaceObstacleObjectOnInteraction->transform();
        replacement->SetPosition(body->position());
        replacement->SetRotation(body->rotation());
        replaceObstacleObjectOnInteraction->SetActive(true);
    } else if (disableOnInteraction) {
        // With a delay the timer switches off the whole game object; without one only
        // obstacleObject is hidden.
        if (disableDelay > 0.0f) {
            obstacleDisableTimer.Start(disableDelay, Action<>(this, &Obstacle::OnDisableTimerCompleted));
            if (UpdateLayersManager::Instance()) {
                UpdateLayerEnumExtensions::AddToUpdate(EUpdateLayer::Common, &obstacleDisableTimer);
                timerOnLayer = true;
            }
        } else {
            SetBodyShown(false);
        }
    }
    // interactionSound is played by the sound manager once there is one.
    if (useTaptic && useTaptickOnInteraction) Engine::Haptics::Play(interactionHaptic);
    // Invoked last, so listeners see the new state of the body and the flags.
    The::EventManager().ObstacleInteractionTriggered.Invoke(this);
}

void Obstacle::PlayInteractionEffect() const {
    // No effects manager before start-up; the obstacle works the same without one.
    VFX::VFXManager* effects = VFX::VFXManager::Instance();
    if (!effects) return;
    const Engine::Transform* at = obstacleObject ? obstacleObject->transform() : transform();
    effects->PlayEffect(VFXOnInteraction, at->position(), at->rotation());
}

void Obstacle::OnDisableTimerCompleted() {
    // Cleared before the switch-off, so that LeaveTimerLayer has nothing to remove if OnDisable
    // follows.
    timerOnLayer = false;
    gameObject()->SetActive(false);
}

void Obstacle::LeaveTimerLayer() {
    if (!timerOnLayer) return;
    timerOnLayer = false;
    if (UpdateLayersManager::Instance()) UpdateLayerEnumExtensions::RemoveFromUpdate(EUpdateLayer::Common, &obstacleDisableTimer);
}

void Obstacle::SetBodyShown(bool shown) {
    if (obstacleObject) obstacleObject->SetActive(shown);
}

bool Obstacle::IsBodyShown() const { return obstacleObject && obstacleObject->activeSelf(); }

} // namespace Tarvo::Velorun
