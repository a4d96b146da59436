#pragma once

#include "src/core/FloatRange.h"
#include "src/core/MonoObjectWithStaticReference.h"

#include "engine/render/PostProcessPass.h"

namespace Tarvo::Velorun {

// The race blurs of the main camera: a motion blur switched on for the race and skipped at low speed,
// and a radial blur that grows with the player's speed.
class CameraBlur : public MonoObjectWithStaticReference<CameraBlur> {
public:
    static constexpr float MotionBlurMinSpeed = 80.0f;
    static constexpr float MinEffectPower = 0.001f;

    Engine::Ref<Engine::PostProcessPass> motionBlur;
    Engine::Ref<Engine::PostProcessPass> radialBlur;
    FloatRange playerCarSpeedRangeForRadialBlur{120.0f, 240.0f};
    // Blur strengths at full effect.
    float motionBlurDistance = 0.015f;
    float radialBlurStrength = 0.03f;

    void Awake() override;
    void OnDestroy() override;

    bool Enabled() const { return motionBlur && motionBlur->enabled(); }
    void SetEnabled(bool value);
    bool SkipEffect() const { return skipEffect; }
    float EffectPower() const { return effectPower; }
    // The radial blur runs exactly when the power reaches MinEffectPower.
    void SetEffectPower(float power);

private:
    void OnPlayerCarSpeedChanged(float speed);
    void OnRaceStarted() { SetEnabled(true); }
    void OnPlayerFinished() { SetEnabled(false); }
    void ApplyMotionStrength();

    bool skipEffect = true;
    float effectPower = 0.0f;
    bool subscribed = false;
};

} // namespace Tarvo::Velorun
