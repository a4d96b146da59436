#pragma once

#include "src/core/IUpdatable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::Animations {

// Switches a renderer on and off: shown for activityTime, hidden for inactivityTime, on the animations layer.
class RendererBlinker : public Engine::Behaviour, public IUpdatable {
public:
    Engine::Ref<Engine::MeshRenderer> rendererComponent;
    float activityTime = 0.5f;
    float inactivityTime = 0.5f;
    bool stopOnDisable = true;

    ~RendererBlinker() override;

    bool IsBlinking() const { return isActive; }
    float Timer() const { return timer; }
    // Ignored while blinking.
    void StartBlinking();
    // The renderer keeps its current state.
    void Stop();

    bool CanBeRemovedFromUpdate() const override { return !isActive; }
    void UpdateObject(float deltaTime) override;
    void OnDisable() override;

private:
    float timer = 0.0f;
    bool isActive = false;
};

} // namespace Tarvo::Animations
