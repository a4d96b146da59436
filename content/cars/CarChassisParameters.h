#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// What every car's chassis shares, loaded from "Parameters/CarChassisParameters". Without the asset the
// body and wheels keep roughly the engine's own defaults (its spring scaled per kilogram) and the speed
// effects stay off.
class CarChassisParameters : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/CarChassisParameters";

    float AngularDrag = 0.05f;
    // Metres the wheel can travel.
    float SuspensionDistance = 0.3f;
    // Spring rate in N/m per kilogram of the car, so any mass rests on the road the same way.
    float SpringPerKilogram = 30.0f;
    // Damper rate in N*s/m per N/m of spring.
    float DamperPerSpring = 0.13f;
    // Where the spring rests, 0 fully extended to 1 fully compressed.
    float SpringTargetPosition = 0.5f;
    // km/h above which the body's speed particles emit.
    float SpeedParticlesThreshold = 100.0f;
    // Trail lifetime over speed, and neon alpha over height above the road (both normalised).
    Engine::AnimationCurve TrailTimeOverSpeed;
    Engine::AnimationCurve NeonAlphaOverHeight;

    // The loaded asset; defaults (with an error logged) when it cannot be loaded.
    static const CarChassisParameters& Instance();

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    template <class F>
    void DescribeFields(F& f) {
        f("AngularDrag", AngularDrag);
        f("SuspensionDistance", SuspensionDistance);
        f("SpringPerKilogram", SpringPerKilogram);
        f("DamperPerSpring", DamperPerSpring);
        f("SpringTargetPosition", SpringTargetPosition);
        f("SpeedParticlesThreshold", SpeedParticlesThreshold);
        f("TrailTimeOverSpeed", TrailTimeOverSpeed);
        f("NeonAlphaOverHeight", NeonAlphaOverHeight);
    }
};

} // namespace Tarvo::Velorun::Content
