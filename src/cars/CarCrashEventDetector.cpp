/*
 * Decides when a car has crashed by timing two conditions, being off the road and being upside
 * down, each of which must hold without a break for its configured time. Process runs both checks
 * and latches the result, which stays true until Reset. Each check records where its condition
 * began, and the crash point getters pick between those two records, so their answer is meaningful
 * only after Process returns true and before Reset.
 */
#include "src/cars/CarCrashEventDetector.h"

#include "src/cars/CarActor.h"
#include "src/core/GlobalGameParameters.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tarvo::Velorun {

bool CarCrashEventDetector::Process(const Engine::Vector3& roadNormal, const Engine::Matrix4x4& roadSurfaceTRSMatrix,
                                    float roadWidth, float timeDelta) {
    if (isCarCrashed) return true;
    // Several physics steps may run in one rendered frame; the timers advance once per frame.
    const int frame = Engine::Time::frameCount();
    if (lastCheckFrame != frame) {
        CheckOffTrack(roadSurfaceTRSMatrix, roadWidth, timeDelta);
        CheckUpsideDown(roadNormal, timeDelta);
        lastCheckFrame = frame;
    }
    return isCarCrashed;
}

// The recorded points and lastCheckFrame stay as they are, so after a reset in a frame already
// checked, timing resumes in the next frame.
void CarCrashEventDetector::Reset() {
    isCarUpsideDown = false;
    isCarOffTrack = false;
    offTrackCheckTimer = 0.0f;
    upsideDownCheckTimer = 0.0f;
    isCarCrashed = false;
}

void CarCrashEventDetector::CheckOffTrack(const Engine::Matrix4x4& roadSurfaceTRSMatrix, float roadWidth, float timeDelta) {
    if (isCarCrashed) return;
    const Engine::Vector3 position = car->transform()->position();
    // The inverse matrix brings the car into road space, where y is height over the surface and x
    // the sideways distance from its centre. With a roadWidth of 10, an x of 5 or -5 already
    // counts as off.
    const Engine::Vector3 local = roadSurfaceTRSMatrix.inverse().MultiplyPoint3x4(position);
    const bool offTrack = local.y < 0.0f || std::abs(local.x) >= roadWidth * 0.5f;
    if (!offTrack) {
        isCarOffTrack = false;
        offTrackCheckTimer = 0.0f;
        return;
    }
    // Stored only on entry, so the crash point is where the car left the road, not where the timer
    // ran out.
    if (!isCarOffTrack) {
        isCarOffTrack = true;
        offTrackDetectionDistanceFromStart = car->DistanceFromStart();
        offTrackDetectionPosition = position;
    }
    offTrackCheckTimer += timeDelta;
    if (offTrackCheckTimer >= GlobalGameParameters::Instance().CarOffTrackStateDetectionTime) isCarCrashed = true;
}

void CarCrashEventDetector::CheckUpsideDown(const Engine::Vector3& roadNormal, float timeDelta) {
    if (isCarCrashed) return;
    const bool upsideDown = Engine::Vector3::Dot(roadNormal, car->transform()->up()) <= CarUpsideDownDotValueThreshold;
    if (!upsideDown) {
        isCarUpsideDown = false;
        upsideDownCheckTimer = 0.0f;
        return;
    }
    if (!isCarUpsideDown) {
        isCarUpsideDown = true;
        carUpsideDownDetectionDistanceFromStart = car->DistanceFromStart();
        curUpsideDownDetectionPosition = car->transform()->position();
    }
    upsideDownCheckTimer += timeDelta;
    if (upsideDownCheckTimer >= GlobalGameParameters::Instance().CarUpsideDownStateDetectionTime) isCarCrashed = true;
}

// With both conditions active, the smaller distance wins: off track at 120 and upside down at 118
// gives false, selecting the upside-down point, as does a tie.
bool CarCrashEventDetector::OffTrackPointIsNearer() const {
    if (isCarOffTrack && isCarUpsideDown) return offTrackDetectionDistanceFromStart < carUpsideDownDetectionDistanceFromStart;
    return isCarOffTrack;
}

float CarCrashEventDetector::CrashPointDistanceFromStart() const {
    return OffTrackPointIsNearer() ? offTrackDetectionDistanceFromStart : carUpsideDownDetectionDistanceFromStart;
}

Engine::Vector3 CarCrashEventDetector::CrashPointPosition() const {
    return OffTrackPointIsNearer() ? offTrackDetectionPosition : curUpsideDownDetectionPosition;
}

} // namespace Tarvo::Velorun
