/*
 * Ranks the cars of a race by distance from the track start and turns that distance into progress,
 * finish and place events. Enable hooks the tracker to the event manager and the late update;
 * Disable undoes both and also runs on LevelCleared and on destruction. Progress and finishes are
 * handled as CarPositionChanged arrives, while places are worked out once per update.
 * isPlayerFinished links the two paths: once set, the player's progress and place are no longer
 * reported.
 */
#include "src/race/CarPositionsTracker.h"

#include "src/cars/CarActor.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/Action.h"
#include "src/core/EventManager.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/The.h"
#include "src/core/UpdateLayersManager.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Tarvo::Velorun {

CarPositionsTracker::CarPositionsTracker(std::vector<CarActor*> cars, const RoadSlicesMap& roadSlicesMap,
                                         float normalizedTrackStartPoint, float normalizedTrackFinishPoint)
    : trackStartPointDistanceFromStart(roadSlicesMap.Evaluate(normalizedTrackStartPoint, false).distanceFromStart),
      trackFinishPointDistanceFromStart(roadSlicesMap.Evaluate(normalizedTrackFinishPoint, false).distanceFromStart),
      carActors(std::move(cars)) {
    // Sized once here so that the assign in UpdateObject fits without allocating.
    placeOrder.reserve(carActors.size());
}

// A tracker dropped mid-race must not leave handlers pointing at it.
CarPositionsTracker::~CarPositionsTracker() { Disable(); }

void CarPositionsTracker::Enable() {
    // A second Enable would subscribe the same handlers twice, and each event would then be
    // handled twice.
    if (isEnabled) return;
    auto& events = The::EventManager();
    events.CarPositionChanged.Subscribe(Action<CarActor*>(this, &CarPositionsTracker::OnCarPositionChanged));
    events.PlayerFinished.Subscribe(Action<>(this, &CarPositionsTracker::OnPlayerFinished));
    events.LevelCleared.Subscribe(Action<>(this, &CarPositionsTracker::Disable));
    IRegisterableExtensions::AddToUpdate(this, EUpdateLayer::LateUpdate);
    isEnabled = true;
}

void CarPositionsTracker::Disable() {
    if (!isEnabled) return;
    auto& events = The::EventManager();
    events.CarPositionChanged.Unsubscribe(Action<CarActor*>(this, &CarPositionsTracker::OnCarPositionChanged));
    events.PlayerFinished.Unsubscribe(Action<>(this, &CarPositionsTracker::OnPlayerFinished));
    events.LevelCleared.Unsubscribe(Action<>(this, &CarPositionsTracker::Disable));
    // The update manager may already be gone when a tracker is destroyed late, so it is checked
    // first.
    if (UpdateLayersManager::Instance()) IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::LateUpdate);
    isEnabled = false;
    CarIDToCarPlaceMap.clear();
}

void CarPositionsTracker::OnPlayerFinished() { isPlayerFinished = true; }

void CarPositionsTracker::OnCarPositionChanged(CarActor* car) {
    const bool isPlayer = IsPlayerCar(car);
    const float distance = car->DistanceFromStart();
    auto& events = The::EventManager();
    if (isPlayer && !isPlayerFinished) {
        // With the start at 50 and the finish at 1050, a car at 300 has (300 - 50) / 1000 = 0.25.
        // A car still behind the start line gives a negative value, which is clamped to 0. A span
        // of zero or less counts as complete.
        const float span = trackFinishPointDistanceFromStart - trackStartPointDistanceFromStart;
        const float progress = span > 0.0f ? (distance - trackStartPointDistanceFromStart) / span : 1.0f;
        events.LevelProgressChanged.Invoke(Engine::Mathf::Clamp01(progress));
    }
    // The insert runs only at or past the finish and fails for an id already there, so each car
    // finishes once however many position changes follow.
    if (distance < trackFinishPointDistanceFromStart || !finishedCarIDs.insert(car->InstanceID()).second) return;
    events.CarFinished.Invoke(car);
    if (isPlayer && !isPlayerFinished) {
        events.PlayerFinished.Invoke();
        isPlayerFinished = true;
    }
}

void CarPositionsTracker::UpdateObject(float /*deltaTime*/) {
    // A stable insertion sort of a handful of cars: std::stable_sort would take a scratch buffer from the
    // heap every frame.
    placeOrder.assign(carActors.begin(), carActors.end());
    // Sorts by falling distance; the strict comparison keeps cars that are level in list order.
    // Distances 10, 30, 20 become 30, 20, 10, so the third car gets place 2.
    for (size_t i = 1; i < placeOrder.size(); ++i) {
        const CarActor* car = placeOrder[i];
        const float distance = car->DistanceFromStart();
        size_t j = i;
        for (; j > 0 && placeOrder[j - 1]->DistanceFromStart() < distance; --j) placeOrder[j] = placeOrder[j - 1];
        placeOrder[j] = car;
    }
    for (size_t i = 0; i < placeOrder.size(); ++i) CarIDToCarPlaceMap[placeOrder[i]->InstanceID()] = static_cast<int>(i) + 1;

    const CarActor* player = FindPlayerCar();
    // The place map above is still refreshed in these cases; only the player's reported place is
    // frozen.
    if (!player || isPlayerFinished || player->IsRespawning()) return;

    const float playerDistance = player->DistanceFromStart();
    const auto behind = std::count_if(carActors.begin(), carActors.end(), [&](const CarActor* car) {
        return car != player && car->DistanceFromStart() < playerDistance;
    });
    // Cars level with the player count as ahead: of four cars with one behind and one level, the
    // player is 4 - 1 = 3rd. The player is never counted as behind, so the result is at least 1
    // and differs from the initial playerCarPlace of 0.
    const int place = static_cast<int>(carActors.size() - static_cast<size_t>(behind));
    if (place == playerCarPlace) return;
    playerCarPlace = place;
    The::EventManager().PlayerCarPlaceInRaceChanged.Invoke(place);
}

bool CarPositionsTracker::IsPlayerCar(const CarActor* car) { return dynamic_cast<const PlayerCarActor*>(car) != nullptr; }

const CarActor* CarPositionsTracker::FindPlayerCar() const {
    const auto it = std::find_if(carActors.begin(), carActors.end(), IsPlayerCar);
    return it == carActors.end() ? nullptr : *it;
}

} // namespace Tarvo::Velorun
