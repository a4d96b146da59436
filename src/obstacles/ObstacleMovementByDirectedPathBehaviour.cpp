/*
 * Activation builds a fresh path follower, loads the points for the current direction and joins
 * the update layer. Each update then moves the object and, at the path's end, either loads the
 * points of the opposite direction or leaves the layer. Deactivation, OnDestroy and the destructor
 * share one exit.
 */
#include "src/obstacles/ObstacleMovementByDirectedPathBehaviour.h"

#include "src/core/IRegisterableExtensions.h"
#include "src/core/UpdateLayersManager.h"

#include "engine/core/Transform.h"

namespace Tarvo::Velorun {

ObstacleMovementByDirectedPathBehaviour::~ObstacleMovementByDirectedPathBehaviour() { LeaveUpdateLayer(); }

void ObstacleMovementByDirectedPathBehaviour::OnDestroy() { LeaveUpdateLayer(); }

void ObstacleMovementByDirectedPathBehaviour::ActivateInternal() {
    if (!objectToMove) objectToMove = transform();
    movementByPath = std::make_unique<MovementByDirectedPath>();
    isMovingForward = true;
    StartMovement();
}

void ObstacleMovementByDirectedPathBehaviour::DeactivateInternal() { LeaveUpdateLayer(); }

void ObstacleMovementByDirectedPathBehaviour::StartMovement() {
    // Without path data the layer is not joined, so activation moves nothing.
    if (!pathData) return;
    movementByPath->SetPoints(isMovingForward ? pathData->GetForwardDirectionDirectedPath(false)
                                              : pathData->GetBackwardDirectionDirectedPath(false));
    IRegisterableExtensions::AddToUpdate(this, UpdateLayer);
}

void ObstacleMovementByDirectedPathBehaviour::UpdateObject(float deltaTime) {
    if (!movementByPath || !objectToMove) return;
    // The curve is read at the share covered before this move: speed 5, multiplier 0.5 and 0.02 s
    // give a step of 0.05. A multiplier of 0 at the start of the path gives a step of 0.
    const float step = speed * moveSpeedMultiplierCurve.Evaluate(movementByPath->NormalizedDistanceTraveled()) * deltaTime;
    const DirectedPoint point = movementByPath->Move(step);
    objectToMove->SetPosition(point.position);
    objectToMove->SetRotation(point.rotation);
    if (!movementByPath->PathIsCompleted) return;
    if (movementType == EMovementType::PingPong) {
        isMovingForward = !isMovingForward;
        StartMovement();
    } else {
        LeaveUpdateLayer();
    }
}

void ObstacleMovementByDirectedPathBehaviour::LeaveUpdateLayer() {
    // Several teardown calls can follow one another, so this acts only while registered; the
    // manager itself may already be gone by then.
    if (isRegistered && UpdateLayersManager::Instance()) IRegisterableExtensions::RemoveFromUpdate(this, UpdateLayer);
}

} // namespace Tarvo::Velorun
