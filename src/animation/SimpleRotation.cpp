/*
 * Rotates the object's own transform directly, without physics, on the late update layer.
 */
#include "src/animation/SimpleRotation.h"

#include "src/core/UpdateLayerEnumExtensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Tarvo::Animations {

void SimpleRotation::UpdateObject(float deltaTime) {
    Engine::Transform* own = transform();
    // Builds on the current rotation, so changes made elsewhere are kept; at 90 degrees per
    // second, 0.1 seconds adds 9 degrees.
    own->SetLocalRotation(own->localRotation() * Engine::Quaternion::AngleAxis(speed * deltaTime, axis));
}

IUpdater& SimpleRotation::UpdateSystem() { return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::LateUpdate); }

} // namespace Tarvo::Animations
