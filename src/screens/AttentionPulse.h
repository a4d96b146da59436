#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Tarvo::Velorun::UI {

// The one thing a screen wants tapped next breathes: it grows to pulseScale and back, over and over,
// while it is enabled, in real time. Disabled, it stands at its own size again.
class AttentionPulse : public Engine::Behaviour {
public:
    float pulseScale = 1.06f;
    // One way; the way back takes as long.
    float pulseDuration = 0.8f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween pulse;
};

} // namespace Tarvo::Velorun::UI
