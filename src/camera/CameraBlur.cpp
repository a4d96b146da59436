/*
 * Feeds race events into two post-process passes. The race start and the player's finish switch
 * the motion pass on and off, while each speed change sets both the motion strength and the radial
 * power. Awake creates the passes that are not assigned and begins with the radial effect at zero.
 */
#include "src/camera/CameraBlur.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"

#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

void CameraBlur::Awake() {
    MonoObjectWithStaticReference::Awake();
    if (IsOtherInstanceExists()) return;
    if (!motionBlur) {
        motionBlur = gameObject()->AddComponent<Engine::PostProcessPass>();
        motionBlur->SetMode(Engine::BlurMode::Motion);
        motionBlur->SetEnabled(false);
    }
    if (!radialBlur) {
        radialBlur = gameObject()->AddComponent<Engine::PostProcessPass>();
        radialBlur->SetMode(Engine::BlurMode::Radial);
    }
    SetEffectPower(0.0f);
    ApplyMotionStrength();
    EventManager& events = The::EventManager();
    events.PlayerCarSpeedChanged.Subscribe(Action<float>(this, &CameraBlur::OnPlayerCarSpeedChanged));
    events.RaceStarted.Subscribe(Action<>(this, &CameraBlur::OnRaceStarted));
    events.PlayerFinished.Subscribe(Action<>(this, &CameraBlur::OnPlayerFinished));
    subscribed = true;
}

void CameraBlur::OnDestroy() {
    // A duplicate instance leaves Awake before subscribing, so it has nothing to remove.
    if (!subscribed) return;
    EventManager& events = The::EventManager();
    events.PlayerCarSpeedChanged.Unsubscribe(Action<float>(this, &CameraBlur::OnPlayerCarSpeedChanged));
    events.RaceStarted.Unsubscribe(Action<>(this, &CameraBlur::OnRaceStarted));
    events.PlayerFinished.Unsubscribe(Action<>(this, &CameraBlur::OnPlayerFinished));
}

void CameraBlur::SetEnabled(bool value) {
    if (motionBlur) motionBlur->SetEnabled(value);
}

void CameraBlur::SetEffectPower(float power) {
    effectPower = power;
    if (!radialBlur) return;
    radialBlur->SetEnabled(power >= MinEffectPower);
    // The stored power is not clamped, but the strength never rises above radialBlurStrength.
    radialBlur->SetStrength(radialBlurStrength * Engine::Mathf::Clamp01(power));
}

void CameraBlur::OnPlayerCarSpeedChanged(float speed) {
    skipEffect = speed < MotionBlurMinSpeed;
    ApplyMotionStrength();
    // With the default range of 120 to 240, speed 180 gives power 0.5 and radial strength 0.015.
    // Speed 100 gives 0 and switches the radial pass off, while the motion blur already has its
    // strength.
    SetEffectPower(Engine::Mathf::Clamp01(playerCarSpeedRangeForRadialBlur.GetInverseLerpValue(speed)));
}

void CameraBlur::ApplyMotionStrength() {
    // A skipped blur passes the image through unchanged.
    if (motionBlur) motionBlur->SetStrength(skipEffect ? 0.0f : motionBlurDistance);
}

} // namespace Tarvo::Velorun
