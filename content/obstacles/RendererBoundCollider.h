#pragma once

#include "src/core/BaseUpdatable.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::Velorun {

// Keeps a collider on only while a renderer is shown, so a blinking hazard hurts only when it can be seen.
class RendererBoundCollider : public BaseUpdatable {
public:
    Engine::Ref<Engine::MeshRenderer> rendererComponent;
    Engine::Ref<Engine::Collider> colliderComponent;

    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;
};

} // namespace Tarvo::Velorun
