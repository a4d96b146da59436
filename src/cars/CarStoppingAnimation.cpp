/*
 * Runs as an updatable in the chosen layer, lowering the speed cap on each update and leaving the
 * layer when the time is up. The movement module is held by plain pointer, so it must outlive the
 * run.
 */
#include "src/cars/CarStoppingAnimation.h"

#include "src/cars/CarMovementModule.h"
#include "src/core/UpdateLayersManager.h"

#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

void CarStoppingAnimation::Start(CarMovementModule* movementModule, float time, const Engine::AnimationCurve& curve, EUpdateLayer layer) {
    if (isStarted || !movementModule) return;
    carMovementModule = movementModule;
    stoppingTime = time;
    speedChangingCurve = curve;
    updateLayer = layer;
    startSpeed = movementModule->SpeedKmPerHour();
    finalSpeed = FinalSpeedKMPerHour;
    stoppingTimer = 0.0f;
    isStarted = true;
    if (UpdateLayersManager::Instance()) UpdateLayersManager::Instance()->AddToLayer(this, updateLayer);
}

void CarStoppingAnimation::Stop() {
    if (!isStarted) return;
    isStarted = false;
    if (UpdateLayersManager::Instance()) UpdateLayersManager::Instance()->RemoveFromLayer(this, updateLayer);
}

void CarStoppingAnimation::UpdateObject(float deltaTime) {
    if (!isStarted) return;
    stoppingTimer += deltaTime;
    // A stopping time of 0 goes straight to the end of the curve, without dividing by zero.
    const float t = stoppingTime > 0.0f ? Engine::Mathf::Clamp01(stoppingTimer / stoppingTime) : 1.0f;
    carMovementModule->SetMaxSpeedKMPerHour(Engine::Mathf::Lerp(startSpeed, finalSpeed, speedChangingCurve.Evaluate(t)));
    // Checked after the cap is written, so the value at the curve's end is applied before the
    // updates cease.
    if (stoppingTime <= stoppingTimer) Stop();
}

} // namespace Tarvo::Velorun
