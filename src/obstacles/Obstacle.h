/*
 * Holds an obstacle's settings as public fields and its run-time state as private ones.
 * ShowWarning, Activate and Interact drive it from outside. A warning is shown only before
 * activation, and an interaction activates the obstacle if that has not happened yet.
 */
#pragma once

#include "src/core/BaseTimer.h"
#include "src/obstacles/EInitialState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/Haptics.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Tarvo::Velorun {

class ObstacleActivationBehaviourBase;
class ObstacleInteractionBehaviourBase;
class ObstacleWarningObject;

// The controller of one obstacle: its body, optional warning sign, activation and interaction
// behaviours, and what happens when cars reach its trigger volumes.
class Obstacle : public Engine::Behaviour {
public:
    EInitialState initialState = EInitialState::Default;
    // When set, calls to Interact after the first do nothing; otherwise each call repeats the
    // effects and the event.
    bool oneTimeInteraction = false;
    Engine::Ref<Engine::GameObject> obstacleObject;
    Engine::Ref<ObstacleWarningObject> warningObject;
    Engine::Ref<ObstacleActivationBehaviourBase> activationBehaviour;
    std::string activationSound;
    // Ignored on an interaction that swaps in the replacement object.
    bool disableOnInteraction = false;
    // Zero or less hides the body at once; a greater value delays switching off the whole object.
    float disableDelay = 0.0f;
    Engine::Ref<ObstacleInteractionBehaviourBase> interactionBehaviour;
    std::string interactionSound;
    // Effect name for the effects manager.
    std::string VFXOnInteraction;
    // Hidden in Awake, then shown by Interact at the body's position and rotation.
    Engine::Ref<Engine::GameObject> replaceObstacleObjectOnInteraction;
    bool useTaptickOnInteraction = false;
    Engine::HapticType interactionHaptic = Engine::HapticType::LightImpact;
    bool useTaptickOnActivation = false;
    Engine::HapticType activationHaptic = Engine::HapticType::LightImpact;

    ~Obstacle() override;

    bool IsOneTimeInteraction() const { return oneTimeInteraction; }
    bool IsActivated() const { return isActivated; }
    bool IsInteracted() const { return isInteracted; }
    bool IsDisableTimerRunning() const { return obstacleDisableTimer.IsActive(); }

    void ShowWarning();
    void Activate(bool useTaptic);
    void Interact(bool useTaptic);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetBodyShown(bool shown);
    bool IsBodyShown() const;
    void PlayInteractionEffect() const;
    void OnDisableTimerCompleted();
    void LeaveTimerLayer();

    BaseTimer obstacleDisableTimer;
    bool isActivated = false;
    bool isInteracted = false;
    // True from the moment the timer is added to the update layer until it completes or is
    // removed.
    bool timerOnLayer = false;
};

} // namespace Tarvo::Velorun
