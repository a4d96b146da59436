/*
 * Arms readyToFall once the watched car is higher than minFallHeight, then disarms it and starts
 * the inherited effect when the height drops below LandedHeight. The CarDead event also disarms
 * it, so the car must rise past minFallHeight again first.
 */
#include "src/cars/CarFallCollisionHandler.h"

#include "src/cars/CarActor.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"

namespace Tarvo::Velorun {

void CarFallCollisionHandler::OnEnable() {
    The::EventManager().CarDead.Subscribe(Action<CarActor*>(this, &CarFallCollisionHandler::OnCarDead));
}

void CarFallCollisionHandler::OnDisable() {
    The::EventManager().CarDead.Unsubscribe(Action<CarActor*>(this, &CarFallCollisionHandler::OnCarDead));
}

void CarFallCollisionHandler::Update() {
    if (!targetCar) return;
    const float height = targetCar->HeightAboveRoad();
    if (height > minFallHeight) readyToFall = true;
    if (readyToFall && height < LandedHeight) {
        readyToFall = false;
        RestartEffect();
    }
}

void CarFallCollisionHandler::OnCarDead(CarActor* car) {
    if (car == targetCar) readyToFall = false;
}

} // namespace Tarvo::Velorun
