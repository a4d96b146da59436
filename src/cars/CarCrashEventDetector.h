#pragma once

#include "src/cars/CarCrashData.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Tarvo::Velorun {

class CarActor;
class RoadSlicesMap;

// Decides when a car has been off the road or upside down for too long. One per car set-up; the
// crashed state is latched until Reset.
class CarCrashEventDetector {
public:
    static constexpr float CarUpsideDownDotValueThreshold = 0.0f;

    CarCrashEventDetector(const CarActor* carActor, Engine::Rigidbody* rigidbody, const RoadSlicesMap* map)
        : car(carActor), carRigidbody(rigidbody), roadSlicesMap(map) {}

    // Called every physics step with the measured road frame; true once the car has crashed.
    bool Process(const Engine::Vector3& roadNormal, const Engine::Matrix4x4& roadSurfaceTRSMatrix, float roadWidth,
                 float timeDelta);
    void Reset();

    bool IsCarCrashed() const { return isCarCrashed; }
    bool IsCarOffTrack() const { return isCarOffTrack; }
    bool IsCarUpsideDown() const { return isCarUpsideDown; }
    float CrashPointDistanceFromStart() const;
    Engine::Vector3 CrashPointPosition() const;
    CarCrashData LastCarCrashData() const { return {CrashPointPosition(), CrashPointDistanceFromStart()}; }

private:
    void CheckOffTrack(const Engine::Matrix4x4& roadSurfaceTRSMatrix, float roadWidth, float timeDelta);
    void CheckUpsideDown(const Engine::Vector3& roadNormal, float timeDelta);
    bool OffTrackPointIsNearer() const;

    const CarActor* car;
    Engine::Rigidbody* carRigidbody;
    const RoadSlicesMap* roadSlicesMap;
    bool isCarUpsideDown = false;
    bool isCarOffTrack = false;
    Engine::Vector3 offTrackDetectionPosition;
    float offTrackDetectionDistanceFromStart = 0.0f;
    Engine::Vector3 curUpsideDownDetectionPosition;
    float carUpsideDownDetectionDistanceFromStart = 0.0f;
    float offTrackCheckTimer = 0.0f;
    float upsideDownCheckTimer = 0.0f;
    bool isCarCrashed = false;
    int lastCheckFrame = -1;
};

} // namespace Tarvo::Velorun
