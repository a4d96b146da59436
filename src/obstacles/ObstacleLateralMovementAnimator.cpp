/*
 * Each physics step turns elapsed time into a lateral offset on the road slice at a fixed
 * distance, then sends the body to that point and turns it to the road's direction and surface
 * normal. The timer and the direction flag carry the sweep from one step to the next.
 */
#include "src/obstacles/ObstacleLateralMovementAnimator.h"

#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/level/LevelPrefabConfig.h"

#include "engine/math/Quaternion.h"

namespace Tarvo::Velorun {

void ObstacleLateralMovementAnimator::UpdateObject(float deltaTime) {
    LevelPrefabConfig* level = levelContentConfig ? levelContentConfig.Get() : LevelPrefabConfig::Current();
    const RoadSlicesMap* map = level ? level->RoadSlicesMap() : nullptr;
    Engine::Rigidbody* body = rigidbodyComponent.Get();
    if (!map || !body || animationTime <= 0.0f) return;
    animationTimer += deltaTime;
    if (animationTimer >= animationTime) {
        // Subtracting keeps the overshoot: with a sweep of 2 s, a timer of 2.01 restarts at 0.01.
        animationTimer -= animationTime;
        isMovingForward = !isMovingForward;
    }
    const float a = animationCurve.Evaluate(animationTimer / animationTime);
    // The way back mirrors the curve value: with the default range, a = 0.25 gives -0.15 going
    // forward and 0.15 coming back.
    const float f = normalizedLateralMoveRange.Lerp(isMovingForward ? a : 1.0f - a);
    const RoadSlice slice = map->EvaluateByDistance(distanceFromStart);
    currentLateralOffset = f * slice.width;
    const RoadSlicePoint point = slice.GetRoadSlicePointByLateralOffset(currentLateralOffset);
    body->MovePosition(point.position);
    body->MoveRotation(Engine::Quaternion::LookRotation(slice.forward, point.normal));
}

IUpdater& ObstacleLateralMovementAnimator::UpdateSystem() {
    return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Physics);
}

} // namespace Tarvo::Velorun
