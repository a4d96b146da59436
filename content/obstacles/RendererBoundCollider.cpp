/*
 * Copies a renderer's enabled flag onto a collider on each update, run from the physics update
 * layer, and does nothing while either reference is empty.
 */
#include "content/obstacles/RendererBoundCollider.h"

#include "src/core/UpdateLayerEnumExtensions.h"

namespace Tarvo::Velorun {

void RendererBoundCollider::UpdateObject(float /*deltaTime*/) {
    Engine::MeshRenderer* shown = rendererComponent.Get();
    Engine::Collider* collider = colliderComponent.Get();
    if (!shown || !collider) return;
    if (collider->enabled() != shown->enabled()) collider->SetEnabled(shown->enabled());
}

IUpdater& RendererBoundCollider::UpdateSystem() { return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Physics); }

} // namespace Tarvo::Velorun
