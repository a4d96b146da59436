/*
 * Listens for car crashes while enabled and restarts the effect for the one car being watched.
 */
#include "src/cars/CarObstacleCollisionHandler.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"

#include "engine/core/Time.h"

namespace Tarvo::Velorun {

void CarObstacleCollisionHandler::OnEnable() {
    The::EventManager().CarCollidedWithObstacle.Subscribe(
        Action<CarActor*, const CarCrashData&>(this, &CarObstacleCollisionHandler::OnCarCollidedWithObstacle));
}

void CarObstacleCollisionHandler::OnDisable() {
    The::EventManager().CarCollidedWithObstacle.Unsubscribe(
        Action<CarActor*, const CarCrashData&>(this, &CarObstacleCollisionHandler::OnCarCollidedWithObstacle));
}

void CarObstacleCollisionHandler::OnCarCollidedWithObstacle(CarActor* car, const CarCrashData& /*crash*/) {
    const float now = Engine::Time::time();
    // The first hit passes because the last time starts at minus infinity.
    if (now - lastTriggerTime < triggerThreshold) return;
    const CarActor* watched = playerOnly ? static_cast<const CarActor*>(The::PlayerCar()) : targetCar;
    if (!car || car != watched) return;
    // Set only for accepted hits, so ignored ones do not prolong the wait: with a threshold of
    // 0.1, hits at 0, 0.06 and 0.12 play at 0 and 0.12.
    lastTriggerTime = now;
    RestartEffect();
}

} // namespace Tarvo::Velorun
