/*
 * Moves the pit stop car by coroutines that start on the scene's upgrade events. The tier routine
 * drives the car out, reports the swap while it is away, brings it in from the opposite side and
 * reports the end. The hop is a short up and down that gives way to a tier step. The moves set the
 * local position from parkedPosition, not from where the car happens to be.
 */
#include "src/render_scenes/PitStopTierAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/core/Action.h"
#include "src/render_scenes/PitStopRenderScene.h"

#include <algorithm>

namespace Tarvo::Velorun {

void PitStopTierAnimation::Awake() {
    // Done in Awake so that the scene is known when OnEnable subscribes to its events.
    if (!scene) scene = GetComponent<PitStopRenderScene>();
}

void PitStopTierAnimation::OnEnable() {
    if (!scene) return;
    scene->onUpgradeTierStart += Action<>(this, &PitStopTierAnimation::PlayTier);
    scene->onUpgradeSpec += Action<>(this, &PitStopTierAnimation::PlaySpec);
}

void PitStopTierAnimation::OnDisable() {
    // A step cut short still ends with the car parked.
    playing = false;
    if (Engine::Transform* car = Car()) car->SetLocalPosition(parkedPosition);
    if (!scene) return;
    scene->onUpgradeTierStart -= Action<>(this, &PitStopTierAnimation::PlayTier);
    scene->onUpgradeSpec -= Action<>(this, &PitStopTierAnimation::PlaySpec);
}

Engine::Transform* PitStopTierAnimation::Car() const {
    CarVisualConfigurator* car = scene ? scene->CurrentCar() : nullptr;
    return car ? car->transform() : nullptr;
}

void PitStopTierAnimation::PlayTier() {
    // Ends a hop or an earlier tier step, so two routines don't pull at the car. A step ended this
    // way makes no further reports to the scene.
    StopAllCoroutines();
    StartCoroutine(TierRoutine());
}

void PitStopTierAnimation::PlaySpec() {
    // A tier step under way keeps the car.
    if (playing) return;
    StartCoroutine(HopRoutine());
}

Engine::Routine PitStopTierAnimation::TierRoutine() {
    playing = true;
    co_await Move(parkedPosition, parkedPosition + driveOutOffset, driveDuration);
    // The scene is tested again before each report, as it may be gone after a wait or after the
    // previous report.
    if (scene) scene->OnCarReplce();
    if (scene) scene->OnCarParkBack();
    // Comes in from the other side, so the car keeps moving the same way. With the default offset
    // and parked at z = 0, it leaves towards z = 9 and returns from z = -9.
    co_await Move(parkedPosition - driveOutOffset, parkedPosition, driveDuration);
    // Cleared before the finish report, so a handler that asks for a hop is not turned away.
    playing = false;
    if (scene) scene->OnCarLevelUpFinish();
}

Engine::Routine PitStopTierAnimation::HopRoutine() {
    const float half = hopDuration * 0.5f;
    co_await Move(parkedPosition, parkedPosition + Engine::Vector3::up() * hopHeight, half);
    co_await Move(parkedPosition + Engine::Vector3::up() * hopHeight, parkedPosition, half);
}

Engine::Routine PitStopTierAnimation::Move(Engine::Vector3 from, Engine::Vector3 to, float seconds) {
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, which also avoids the division, and the car goes
    // straight to its target.
    while (elapsed < seconds) {
        // Eased progress: a quarter of the time covers about 0.16 of the way, half the time covers
        // half.
        const float t = Engine::Mathf::SmoothStep(0.0f, 1.0f, elapsed / seconds);
        // The car is looked up each frame because it may be replaced or destroyed during the move.
        if (Engine::Transform* car = Car()) car->SetLocalPosition(Engine::Vector3::Lerp(from, to, t));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::unscaledDeltaTime();
    }
    // The last step in the loop falls short of the target, so the exact end point is set here.
    if (Engine::Transform* car = Car()) car->SetLocalPosition(to);
}

} // namespace Tarvo::Velorun
