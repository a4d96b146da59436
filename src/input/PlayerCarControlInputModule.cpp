/*
 * Turns a held pointer into driving: holding accelerates the car, sideways movement shifts its
 * lateral offset, and lifting makes it stop. Update takes one path per frame: no touch, a swipe,
 * or the constant drift. The last swipe's direction is kept between frames, because the drift only
 * continues the way that swipe went. Distances are scaled to a reference screen width first, so
 * the thresholds do not depend on the resolution.
 */
#include "src/input/PlayerCarControlInputModule.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun::Input {

void PlayerCarControlInputModule::Update() {
    PlayerCarActor* car = The::PlayerCar();
    if (!Engine::Input::PointerHeld()) {
        if (car) car->StartStopping();
        if (isTouchStarted) {
            isTouchStarted = false;
            The::EventManager().PlayerInputStateChanged.Invoke(false);
        }
        return;
    }
    const float pointerX = Engine::Input::PointerPosition().x;
    if (!isTouchStarted) {
        isTouchStarted = true;
        lastSwipeDirection = ESwipeHorizontalDirection::None;
        touchLastXPosition = pointerX;
        if (car) car->EnableCarAcceleration();
        The::EventManager().PlayerInputStateChanged.Invoke(true);
    }
    const float referenceScale = ReferenceScale();
    const float swipe = (pointerX - touchLastXPosition) * referenceScale;
    if (std::abs(swipe) >= MinSwipeLengthToProcessInput) {
        lastSwipeDirection = swipe > 0.0f ? ESwipeHorizontalDirection::Right : ESwipeHorizontalDirection::Left;
        if (car)
            car->ChangeLaterOffsetByAmountAndEnableAcceleration(swipe /
                                                                GlobalGameParameters::Instance().SwipeLengthToOffsetByOneUnit);
        // Moved only once a swipe is used, so slower moves add up over several frames until they
        // reach the threshold.
        touchLastXPosition = pointerX;
        return;
    }
    ApplyConstantDrift(pointerX, referenceScale);
}

float PlayerCarControlInputModule::ReferenceScale() {
    // The lower bound of 1 avoids dividing by a zero width.
    return ReferenceScreenWidth / static_cast<float>(std::max(1, Engine::Screen::width()));
}

void PlayerCarControlInputModule::ApplyConstantDrift(float pointerX, float referenceScale) const {
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    const FloatRange& range = parameters.ConstantLateralOffsetScreenXPositionRange;
    const float fromCentre = (pointerX - static_cast<float>(Engine::Screen::width()) * 0.5f) * referenceScale;
    const bool drifting = (lastSwipeDirection == ESwipeHorizontalDirection::Right && fromCentre > range.min) ||
                          (lastSwipeDirection == ESwipeHorizontalDirection::Left && fromCentre < -range.min);
    PlayerCarActor* car = The::PlayerCar();
    if (!drifting || !car) return;
    // Were the range 100 to 300, a finger 200 left of centre after a left swipe would give t =
    // 0.5, so the car drifts left at the middle of the speed range.
    const float t = Engine::Mathf::Clamp01(range.GetInverseLerpValue(std::abs(fromCentre)));
    const float speed = parameters.ConstantLateralOffsetChangingSpeedRange.Lerp(t);
    car->ChangeLaterOffsetByAmountAndEnableAcceleration(speed * Engine::Time::deltaTime() * (fromCentre >= 0.0f ? 1.0f : -1.0f));
}

void PlayerCarControlInputModule::OnDisable() {
    // A finger still down when the module next updates then counts as a new touch, which enables
    // acceleration again.
    isTouchStarted = false;
    The::EventManager().PlayerInputStateChanged.Invoke(false);
    if (PlayerCarActor* car = The::PlayerCar()) car->StartStopping();
}

} // namespace Tarvo::Velorun::Input
