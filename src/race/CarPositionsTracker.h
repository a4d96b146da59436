#pragma once

#include "src/core/IUpdatable.h"

#include <map>
#include <set>
#include <vector>

namespace Tarvo::Velorun {

class CarActor;
class RoadSlicesMap;

// Turns the cars' distances along the track into race places, detects finishes and reports the player's
// progress and place through game events. Lives for one race.
class CarPositionsTracker : public IRegisterableUpdatable {
public:
    CarPositionsTracker(std::vector<CarActor*> carActors, const RoadSlicesMap& roadSlicesMap, float normalizedTrackStartPoint,
                        float normalizedTrackFinishPoint);
    ~CarPositionsTracker() override;

    float trackStartPointDistanceFromStart = 0.0f;
    float trackFinishPointDistanceFromStart = 0.0f;
    std::vector<CarActor*> carActors;
    std::set<int> finishedCarIDs;
    int playerCarPlace = 0;
    bool isPlayerFinished = false;
    bool isEnabled = false;
    // Car instance id -> place (1 = first), rebuilt after every frame.
    std::map<int, int> CarIDToCarPlaceMap;

    int PlayerCarPlace() const { return playerCarPlace; }
    void SetPlayerCarPlace(int place) { playerCarPlace = place; }

    void Enable();
    void Disable();
    void OnPlayerFinished();
    void OnCarPositionChanged(CarActor* car);

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;
    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }

private:
    static bool IsPlayerCar(const CarActor* car);
    const CarActor* FindPlayerCar() const;

    bool isRegistered = false;
    // The cars by distance, kept between frames so placing them allocates nothing.
    std::vector<const CarActor*> placeOrder;
};

} // namespace Tarvo::Velorun
