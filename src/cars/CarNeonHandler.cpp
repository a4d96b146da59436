/*
 * Dims a car's glow according to its height, scaling from the alpha taken when the renderer was
 * handed over. Until SetNeonRend has supplied a renderer with a material, the per-frame step does
 * nothing.
 */
#include "src/cars/CarNeonHandler.h"

#include "src/cars/CarActor.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::VFX {

void CarNeonHandler::SetNeonRend(Engine::MeshRenderer* renderer) {
    neonRend = renderer;
    // Read from the shared material, which the fade never writes, so setting the same renderer
    // again does not record a dimmed value.
    if (renderer && renderer->sharedMaterial()) onGroundAlpha = renderer->sharedMaterial()->color().a;
}

void CarNeonHandler::LateUpdate() {
    Engine::MeshRenderer* renderer = neonRend.Get();
    if (!Car || !renderer || !renderer->sharedMaterial()) return;
    const float height = Engine::Mathf::Clamp01(Car->HeightAboveRoad() / maxHeight);
    // A property block, so cars sharing the neon material fade on their own.
    Engine::MaterialPropertyBlock block = renderer->propertyBlock();
    Engine::Color color = block.GetColor(renderer->sharedMaterial()->color());
    color.a = heightToAlphaCurve.Evaluate(height) * onGroundAlpha;
    block.SetColor(color);
    renderer->SetPropertyBlock(block);
}

} // namespace Tarvo::VFX
