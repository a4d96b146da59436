/*
 * Runs an endless scale tween between enable and disable.
 */
#include "src/screens/AttentionPulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Tarvo::Velorun::UI {

void AttentionPulse::OnEnable() {
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // With the defaults, 0.8 s up and 0.8 s back make a 1.6 s cycle.
    pulse = Engine::Tweens::Scale(transform(), {pulseScale, pulseScale, 1.0f}, pulseDuration)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetUpdate(true);
}

void AttentionPulse::OnDisable() {
    // Killed before the reset, or the tween could overwrite the scale.
    pulse.Kill();
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace Tarvo::Velorun::UI
