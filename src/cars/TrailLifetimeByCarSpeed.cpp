/*
 * Finds the car once at start, then reads the curve once per frame and gives all trails the same
 * lifetime.
 */
#include "src/cars/TrailLifetimeByCarSpeed.h"

#include "src/cars/CarActor.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/TrailRenderer.h"

namespace Tarvo::VFX {

void TrailLifetimeByCarSpeed::Start() {
    if (!car) car = GetComponentInParent<Velorun::CarActor>();
}

void TrailLifetimeByCarSpeed::LateUpdate() {
    if (!car) return;
    // At 50 km/h with maxSpeed 200 the curve is read at 0.25.
    const float lifetime = timeToSpeedCurve.Evaluate(Engine::Mathf::Clamp01(car->SpeedInKmPerHour() / maxSpeed));
    for (const Engine::Ref<Engine::TrailRenderer>& trail : Trails)
        if (trail) trail->SetTime(lifetime);
}

} // namespace Tarvo::VFX
