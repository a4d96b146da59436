/*
 * Turns a body through the physics engine by a small step on each update of the physics layer.
 */
#include "src/animation/RigidbodyRotation.h"

#include "src/core/UpdateLayerEnumExtensions.h"

#include "engine/math/Quaternion.h"

namespace Tarvo::Animations {

void RigidbodyRotation::UpdateObject(float deltaTime) {
    Engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body) return;
    // The axis is not normalised, so its length scales the speed: length 2 turns twice as far.
    body->MoveRotation(body->rotation() * Engine::Quaternion::Euler(axis * (speed * deltaTime)));
}

IUpdater& RigidbodyRotation::UpdateSystem() { return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Physics); }

} // namespace Tarvo::Animations
