/*
 * Toggles a renderer from an update-layer callback, carrying leftover time from one phase into the
 * next so the rhythm does not drift.
 */
#include "src/animation/RendererBlinker.h"

#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLayersManager.h"

namespace Tarvo::Animations {

RendererBlinker::~RendererBlinker() { Stop(); }

void RendererBlinker::StartBlinking() {
    if (isActive) return;
    timer = 0.0f;
    isActive = true;
    UpdateLayerEnumExtensions::AddToUpdate(EUpdateLayer::Animations, this);
}

void RendererBlinker::Stop() {
    if (!isActive) return;
    isActive = false;
    // The manager may already be gone when the destructor calls Stop.
    if (UpdateLayersManager::Instance()) UpdateLayerEnumExtensions::RemoveFromUpdate(EUpdateLayer::Animations, this);
}

void RendererBlinker::UpdateObject(float deltaTime) {
    Engine::MeshRenderer* target = rendererComponent.Get();
    if (!target) return;
    timer += deltaTime;
    // A long frame may cover several phases.
    for (;;) {
        const float phase = target->enabled() ? activityTime : inactivityTime;
        // With both times at 0.5 and the timer at 1.2, a shown renderer goes off (0.7 left), then
        // on (0.2 left). A phase of zero or less never ends, which also keeps the loop finite.
        if (phase <= 0.0f || timer < phase) break;
        timer -= phase;
        target->SetEnabled(!target->enabled());
    }
}

void RendererBlinker::OnDisable() {
    if (stopOnDisable) Stop();
}

} // namespace Tarvo::Animations
