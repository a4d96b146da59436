/*
 * Moves one car along the road. A physics step locates the car on the road slices, smooths its
 * lateral offset, gives the movement module a target point and the measured surface, pulls the car
 * towards the road, and then looks for a fall or a pinned car. Those two and obstacle hits lead to
 * TriggerRespawn, which suspends the steps until Respawn has placed the car again. Setup must come
 * first, as it supplies the road map, the crash detector and the movement module;
 * EnableCarAcceleration then frees the body and registers the car for physics steps.
 */
#include "src/cars/CarActor.h"

#include "src/cars/CarTrigger.h"
#include "src/core/EventManager.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/IUpdaterExtensions.h"
#include "src/core/The.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/GlobalGameParameters.h"
#include "src/core/RaycastMasksAndLayers.h"
#include "src/cars/CarObstacleBounds.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"
#include "src/track/RoadSlicesMap.h"
#include "src/vfx/VFXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>

namespace Tarvo::Velorun {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The road hit below origin along direction, or fallback when the road is not there.
Vector3 RoadPointBelow(const Vector3& origin, const Vector3& direction, float length, const Vector3& fallback) {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(origin, direction, length, RaycastMasksAndLayers::RoadLayerMask(), hit)) return hit.point;
    return fallback;
}

} // namespace

void CarActor::Awake() {
    m_CarInstanceID = GetInstanceID();
    if (!m_Rigidbody) m_Rigidbody = GetComponent<Engine::Rigidbody>();
    UseObstacleBounds(gameObject()->AddComponent<CarObstacleBounds>());
}

void CarActor::UseContactVolume(CarTrigger* trigger) {
    if (!trigger || trigger == contactVolume.Get()) return;
    // A trigger on the car's own object is destroyed as a component, since destroying its object
    // would take the car along; one on a separate object goes with that object.
    if (CarTrigger* old = contactVolume.Get()) {
        if (old->gameObject() == gameObject())
            Engine::World::Destroy(old);
        else
            Engine::World::Destroy(old->gameObject());
    }
    trigger->SetCarActor(this);
    contactVolume = trigger;
}

void CarActor::UseObstacleBounds(Velorun::CarObstacleBounds* bounds) {
    if (!bounds || bounds == obstacleBounds.Get()) return;
    if (Velorun::CarObstacleBounds* old = obstacleBounds.Get()) Engine::World::Destroy(old);
    bounds->SetCarActor(this);
    // Others see the car by its own box, whichever part carries it.
    bounds->m_Bounds = carBounds;
    obstacleBounds = bounds;
}

void CarActor::OnDisable() {
    if (isRegistered && UpdateLayersManager::Instance()) IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::Physics);
}

// Otherwise the delayed call would run Respawn on a destroyed car.
void CarActor::OnDestroy() { CancelPendingRespawn(); }

// Takes the narrower of the road here and at the target point, so the car moves in before a
// narrowing: widths of 12 and 8 give 4 units from the centre, less the car's own share. Without a
// map, or on a road too narrow for the car, the limit is 0 and the target stays on the centre
// line.
float CarActor::GetMaxLateralOffsetAllowed() const {
    if (!roadSlicesMap) return 0.0f;
    const float aheadWidth = roadSlicesMap->EvaluateWidthByDistance(m_DistanceFromStart + TargetPositionOffset());
    const float width = std::min(currentPositionRoadSlice.width, aheadWidth);
    return std::max(0.0f, width * 0.5f - carBounds.extents.x * BoundsWidthMultiplierForLaterOffsetClamping);
}

// Slice, reference position and distance are set together because UpdateCurrentRoadSlice works
// from all three. Needs a road map.
void CarActor::ProjectFull(const Vector3& position) {
    currentPositionRoadSlice = roadSlicesMap->Project(position);
    positionOfLastRoadSliceCalculation = position;
    m_DistanceFromStart = currentPositionRoadSlice.distanceFromStart;
}

void CarActor::Setup(const Vector3& position, const Quaternion& rotation, const Velorun::RoadSlicesMap* map) {
    roadSlicesMap = map;
    carCrashEventDetector = std::make_unique<CarCrashEventDetector>(this, m_Rigidbody, map);
    ResetPinnedCheck();
    if (obstacleBounds) obstacleBounds->m_Bounds = carBounds;
    targetPositionTargetLateralOffset = 0.0f;
    targetPositionCurrentLateralOffsetValue = 0.0f;
    lateralOffsetSmoothingVelocity = 0.0f;

    ProjectFull(position);
    m_IsRespawning = false;
    m_IsAboveRoad = true;
    m_LateralOffset = currentPositionRoadSlice.TRSMatrixInverse().MultiplyPoint3x4(position).x;
    // Target and current offset both start where the car stands, so it does not swerve at the
    // start. PositionOnRoadSurface below also reads the current one.
    targetPositionTargetLateralOffset = m_LateralOffset;
    targetPositionCurrentLateralOffsetValue = m_LateralOffset;

    // Holds the car in place until EnableCarAcceleration makes the body dynamic.
    m_Rigidbody->SetIsKinematic(true);
    Vector3 placedPosition = position;
    Quaternion placedRotation = rotation;
    PositionOnRoadSurface(placedPosition, placedRotation);
    PlaceOnWheels(placedPosition, placedRotation);
    if (centerOfMass) SetCenterOfMass(centerOfMass.Get());

    m_LastFrameFrameRoadSample = {currentPositionRoadSlice.CenterPointPosition(), currentPositionRoadSlice.Normal(),
                                  currentPositionRoadSlice.forward};
    // An existing module is reset but gets no new parameters here; a subclass that changes them
    // has to pass them on.
    if (movementModule)
        movementModule->Reset();
    else
        movementModule = std::make_unique<CarMovementModule>(m_Rigidbody, carBounds, movementParameters.get(), wheelColliders,
                                                             driveWheels, turnWheels);
    if (carExplosionVFX) carExplosionVFX->SetActive(false);
    gameObject()->SetActive(true);
}

void CarActor::PlaceOnWheels(const Vector3& contactsPosition, const Quaternion& rotation) {
    // The body stands on its wheels: lift the pivot by a wheel radius above the contacts. Without the lift a
    // respawned car would start with its pivot under the road surface and count as fallen through it.
    const float wheelRadius = wheelColliders.empty() ? 0.0f : wheelColliders.front()->radius();
    const Vector3 lifted = contactsPosition + rotation * Vector3::up() * wheelRadius;
    transform()->SetPosition(lifted);
    transform()->SetRotation(rotation);
    // Body and transform are both written because the next step reads its position from the one
    // and its height from the other.
    m_Rigidbody->SetPosition(lifted);
    m_Rigidbody->SetRotation(rotation);
}

// Fits the car to the road under its wheels. The body is first levelled to one road normal; then
// the normal and contact point are found for each wheel and averaged into the final tilt and
// position. It relies on m_DistanceFromStart and the current lateral offset being set. The result
// lies on the surface itself, so PlaceOnWheels must still lift it. Without wheels just the height
// changes.
void CarActor::PositionOnRoadSurface(Vector3& position, Quaternion& rotation) const {
    const float lateral = targetPositionCurrentLateralOffsetValue;
    const RoadSlice slice = roadSlicesMap->EvaluateByDistance(m_DistanceFromStart);
    const RoadSlicePoint point = slice.GetRoadSlicePointByLateralOffset(lateral);
    position.y = point.position.y;
    const Quaternion upright = Quaternion::FromToRotation(rotation * Vector3::up(), point.normal) * rotation;
    const Engine::Matrix4x4 car = Engine::Matrix4x4::TRS(position, upright, Vector3::one());
    const Quaternion sliceInverse = Quaternion::Inverse(Quaternion::LookRotation(slice.forward, slice.Normal()));

    if (wheelColliders.empty()) return;
    Vector3 normalSum;
    Vector3 contactSum;
    for (const Engine::WheelCollider* wheel : wheelColliders) {
        Vector3 local = transform()->InverseTransformPoint(wheel->transform()->position());
        local.y = 0.0f;
        const Vector3 offset = sliceInverse * (upright * local);
        // In the slice's frame z runs along the road and x across it: from distance 100 and
        // lateral 1, an offset of x 0.8 and z 1.5 reads the road at 101.5 and 1.8.
        const RoadSlicePoint under = roadSlicesMap->EvaluateRoadSlicePoint(m_DistanceFromStart + offset.z, lateral + offset.x);
        normalSum += under.normal;
        const Vector3 mount = car.MultiplyPoint3x4(local);
        // Starts 3 units above the mount, so a mount slightly under the road still finds it. A
        // miss adds the mount itself, which keeps the division by the full wheel count right.
        contactSum += RoadPointBelow(mount + under.normal * 3.0f, -under.normal, 100.0f, mount);
    }
    rotation = Quaternion::FromToRotation(rotation * Vector3::up(), normalSum.normalized()) * rotation;
    position = contactSum / static_cast<float>(wheelColliders.size());
}

// The order matters: the offset limit needs the new slice, the target point needs the smoothed
// offset, and MeasureRoadSurface starts from the new m_LateralOffset.
void CarActor::UpdateObject(float deltaTime) {
    if (m_IsRespawning) {
        // Road gravity is skipped while the car waits for its respawn, so the engine's gravity has
        // to take over.
        m_Rigidbody->SetUseGravity(true);
        return;
    }
    UpdateCurrentRoadSlice();
    UpdateTargetPositionLateralOffset(deltaTime);
    movementModule->SetTargetPosition(CalculateTargetPoint());

    m_LateralOffset = currentPositionRoadSlice.TRSMatrixInverse().MultiplyPoint3x4(m_Rigidbody->position()).x;
    Vector3 roadPosition;
    Vector3 roadNormal;
    MeasureRoadSurface(roadPosition, roadNormal);
    const Vector3 forward = Vector3::Cross(currentPositionRoadSlice.right, roadNormal).normalized();
    m_LastFrameFrameRoadSample = {roadPosition, roadNormal, forward};
    m_HeightAboveRoad = m_LastFrameFrameRoadSample.TRSMatrix().inverse().MultiplyPoint3x4(transform()->position()).y;
    movementModule->SetRoadSurfaceData(roadPosition, forward, roadNormal);

    // Half the road less the car's share: width 10 and a share of 1 leave 4, so an offset of 2
    // becomes 0.5 and one of 6 is clamped to 1. A road with no room gives 0 instead of a division
    // by zero.
    const float halfDrivableWidth =
        currentPositionRoadSlice.width * 0.5f - carBounds.extents.x * BoundsWidthMultiplierForLaterOffsetClamping;
    const float normalizedLateralOffset =
        halfDrivableWidth > 0.0f ? Engine::Mathf::Clamp(m_LateralOffset / halfDrivableWidth, -1.0f, 1.0f) : 0.0f;
    movementModule->Update(normalizedLateralOffset, m_LateralOffset, targetPositionCurrentLateralOffsetValue, m_IsAboveRoad);
    ApplyRoadGravity(roadNormal);

    The::EventManager().CarPositionChanged.Invoke(this);

    // In the road's own frame, sideways from its centre line and up from the measured surface: the surface
    // point under the car follows the car as it slides over the edge, and a pipe wall's normal leans, so
    // either alone would misjudge where the car is.
    const Vector3& right = currentPositionRoadSlice.right;
    const Vector3 onCentreLine =
        roadPosition - right * Vector3::Dot(roadPosition - currentPositionRoadSlice.CenterPointPosition(), right);
    const Engine::Matrix4x4 roadSurface =
        Engine::Matrix4x4::TRS(onCentreLine, currentPositionRoadSlice.Rotation(), Vector3::one());
    if (carCrashEventDetector->Process(roadNormal, roadSurface, currentPositionRoadSlice.width, deltaTime)) {
        const CarCrashData crash = carCrashEventDetector->LastCarCrashData();
        The::EventManager().CarFall.Invoke(this, crash);
        The::EventManager().CarDead.Invoke(this);
        TriggerRespawn(crash.distanceFromStart, RespawnDelayOnCollisionWithObstacle());
    } else if (IsPinned(deltaTime)) {
        The::EventManager().CarDead.Invoke(this);
        TriggerRespawn(m_DistanceFromStart, RespawnDelayOnCollisionWithObstacle());
    }
}

bool CarActor::IsPinned(float deltaTime) {
    // By how far the body really went over the whole time: wedged, it reports speed while going nowhere,
    // and now and then it lurches a little, so a single step proves nothing.
    if (!WantsToDrive()) {
        // Standing still is normal here; restarting the clock keeps this time out of the next
        // measurement.
        ResetPinnedCheck();
        return false;
    }
    pinnedTimer += deltaTime;
    if (pinnedTimer < PinnedDetectionTime) return false;
    // The distance the threshold speed would cover in the measured time: 3.6 km/h for 5 seconds is
    // 5 units. The timer is used rather than PinnedDetectionTime because the last step may
    // overshoot it.
    const bool pinned = Vector3::Distance(m_Rigidbody->position(), pinnedCheckPosition) < PinnedSpeedKmPerHour / 3.6f * pinnedTimer;
    ResetPinnedCheck();
    return pinned;
}

void CarActor::ResetPinnedCheck() {
    pinnedTimer = 0.0f;
    pinnedCheckPosition = m_Rigidbody ? m_Rigidbody->position() : Vector3::zero();
}

// After a small move the car's z in the current slice is taken as progress along the road: at
// distance 100, z of 0.4 leads to the slice at 100.4. The reference position is left alone, so
// these estimates end in a full projection once the car is far enough from the last one.
void CarActor::UpdateCurrentRoadSlice() {
    const Vector3 position = m_Rigidbody->position();
    if ((position - positionOfLastRoadSliceCalculation).sqrMagnitude() > MinPositionDiffSQRToReProjectRoadSlice) {
        ProjectFull(position);
        return;
    }
    const float along = currentPositionRoadSlice.TRSMatrixInverse().MultiplyPoint3x4(position).z;
    currentPositionRoadSlice = roadSlicesMap->EvaluateByDistance(m_DistanceFromStart + along);
    m_DistanceFromStart = currentPositionRoadSlice.distanceFromStart;
}

void CarActor::UpdateTargetPositionLateralOffset(float deltaTime) {
    const float limit = GetMaxLateralOffsetAllowed();
    // The limit shrinks as the road narrows, so both values are brought inside before smoothing;
    // otherwise the current one could stay outside for a while.
    targetPositionTargetLateralOffset = Engine::Mathf::Clamp(targetPositionTargetLateralOffset, -limit, limit);
    targetPositionCurrentLateralOffsetValue = Engine::Mathf::Clamp(targetPositionCurrentLateralOffsetValue, -limit, limit);
    targetPositionCurrentLateralOffsetValue = Engine::Mathf::SmoothDamp(
        targetPositionCurrentLateralOffsetValue, targetPositionTargetLateralOffset, lateralOffsetSmoothingVelocity,
        TargetPositionLateralOffsetChangeSmoothingTime(), TargetPositionLateralOffsetChangeSmoothingMaxSpeed(), deltaTime);
}

Vector3 CarActor::CalculateTargetPoint() const {
    const RoadSlicePoint point = roadSlicesMap->EvaluateRoadSlicePoint(m_DistanceFromStart + TargetPositionOffset(),
                                                                       targetPositionCurrentLateralOffsetValue);
    // Cast along the road normal rather than straight down, so it also meets leaning walls; a miss
    // keeps the point computed from the slice.
    return RoadPointBelow(point.position + point.normal * RaycastToRoadForTargetPointCalculationVerticalOffset, -point.normal,
                          RaycastToRoadForTargetPointCalculationLength, point.position);
}

void CarActor::MeasureRoadSurface(Vector3& position, Vector3& normal) {
    const RoadSlicePoint underCar = currentPositionRoadSlice.GetRoadSlicePointByLateralOffset(m_LateralOffset);
    position = underCar.position;
    normal = underCar.normal;
    int hits = 0;
    for (const Engine::WheelCollider* wheel : wheelColliders) {
        Engine::RaycastHit hit;
        // The rays follow the running sum of the normals found so far.
        if (!Engine::Physics::Raycast(wheel->transform()->position() + normal * 0.5f, -normal.normalized(),
                                      WheelToRoadRaycastMaxDistance, RaycastMasksAndLayers::RoadLayerMask(), hit))
            continue;
        // The first hit replaces the estimate from the slice and later ones add to it, so the
        // average holds measured contacts alone. With no hit the estimate stands.
        if (hits == 0) {
            position = hit.point;
            normal = hit.normal;
        } else {
            position += hit.point;
            normal += hit.normal;
        }
        ++hits;
    }
    // At least three wheels must find the road. One or two still give a position and normal, but
    // the car counts as airborne and ApplyRoadGravity leaves it to the engine's gravity.
    m_IsAboveRoad = hits > 2;
    if (hits > 0) {
        normal = normal / static_cast<float>(hits);
        position = position / static_cast<float>(hits);
    }
}

// Pulls the car against the road normal, which holds it on leaning surfaces, with a strength that
// depends on speed. If the speed range were 0 to 200, the scales 1 to 3 and the curve linear, 100
// km/h would give twice normal gravity. The engine's gravity is off meanwhile, or both would act.
void CarActor::ApplyRoadGravity(const Vector3& roadNormal) {
    m_Rigidbody->SetUseGravity(!m_IsAboveRoad);
    if (!m_IsAboveRoad) return;
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    const float t = parameters.CarSpeedRangeForGravityScaling.GetInverseLerpValue(SpeedInKmPerHour());
    const float scale = parameters.CarGravityScaleOverSpeedRange.Lerp(parameters.CarGravityScaleOverSpeedChangingCurve.Evaluate(t));
    m_Rigidbody->AddForce(-roadNormal * Engine::Physics::gravity().magnitude() * scale, Engine::ForceMode::Acceleration);
}

void CarActor::ChangeLaterOffsetByAmountAndEnableAcceleration(float laterOffsetChangeAmountInUnits) {
    if (m_IsRespawning) return;
    const float limit = GetMaxLateralOffsetAllowed();
    targetPositionTargetLateralOffset =
        Engine::Mathf::Clamp(targetPositionTargetLateralOffset + laterOffsetChangeAmountInUnits, -limit, limit);
    EnableCarAcceleration();
}

// The amount is a share of the limit: with a limit of 4, 0.5 shifts the target by 2, and repeated
// calls stop at the edge.
void CarActor::ChangeLateralOffsetAndEnableAcceleration(float normalizedLateralOffsetChangeAmount) {
    if (m_IsRespawning) return;
    const float limit = GetMaxLateralOffsetAllowed();
    targetPositionTargetLateralOffset =
        Engine::Mathf::Clamp(targetPositionTargetLateralOffset + limit * normalizedLateralOffsetChangeAmount, -limit, limit);
    targetPositionCurrentLateralOffsetValue = Engine::Mathf::Clamp(targetPositionCurrentLateralOffsetValue, -limit, limit);
    EnableCarAcceleration();
}

// Sets an absolute offset and does not start the car. During a respawn wait it has no lasting
// effect, because Respawn overwrites both offsets.
void CarActor::SetTargetLateralOffset(float lateralOffset) {
    const float limit = GetMaxLateralOffsetAllowed();
    targetPositionTargetLateralOffset = Engine::Mathf::Clamp(lateralOffset, -limit, limit);
    targetPositionCurrentLateralOffsetValue = Engine::Mathf::Clamp(targetPositionCurrentLateralOffsetValue, -limit, limit);
}

void CarActor::EnableCarAcceleration() {
    if (m_IsRespawning || !movementModule) return;
    if (m_Rigidbody->isKinematic()) {
        m_Rigidbody->SetIsKinematic(false);
        m_Rigidbody->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    }
    // Registration goes with the start of acceleration, so calling this again on an accelerating
    // car does neither twice.
    if (!movementModule->IsAccelerating() && CanAccelerate()) {
        movementModule->StartAccelerating();
        IRegisterableExtensions::AddToUpdate(this, EUpdateLayer::Physics);
    }
}

void CarActor::StartStopping() {
    // The car stays in the physics layer, so it goes on stepping and can still be found falling.
    if (movementModule) movementModule->StopAcceleration();
}

void CarActor::OnCollidedWithObstacle() {
    if (m_IsRespawning) return;
    // The events go out before TriggerRespawn, which with no delay would already have moved the
    // car; listeners see it at the crash point. Further contacts during the wait are dropped by
    // the check above.
    The::EventManager().CarCollidedWithObstacle.Invoke(this, CarCrashData(transform()->position(), m_DistanceFromStart));
    PlayExplosion();
    The::EventManager().CarDead.Invoke(this);
    TriggerRespawn(m_DistanceFromStart, RespawnDelayOnCollisionWithObstacle());
}

void CarActor::PlayExplosion() {
    if (!carExplosionVFX) return;
    carExplosionVFX->SetActive(true);
    // The debris is a pooled effect left at the crash point: it does not ride along with the respawn, and
    // the cars of a race share a few instances.
    if (VFX::VFXManager* effects = VFX::VFXManager::Instance()) {
        const Engine::Transform* at = carExplosionVFX->transform();
        effects->PlayEffect(ExplosionEffectName, at->position(), at->rotation());
    }
}

void CarActor::OnCollidedWithCar() {
    // The hit sound (carCollisionSound) belongs to the sound manager, which plays it once it exists.
}

void CarActor::ApplyRepulsionOnCollisionWithObstacle() {
    if (!movementModule) return;
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    const float t = parameters.CarSpeedRangeForObstacleRepulsionForce.GetInverseLerpValue(SpeedInKmPerHour());
    movementModule->StopAndPushBack(parameters.ObstalceRepulsionForceOverCarSpeed.Lerp(t),
                                    static_cast<Engine::ForceMode>(parameters.ObstalceRepulsionForceMode),
                                    parameters.ObstacleRepulsionEffectTime);
}

// The first call wins until Respawn clears the flag. The distance is parked in
// m_DistanceFromStart, which stays put because UpdateObject returns early meanwhile. The handle of
// the delayed call is kept so that CancelPendingRespawn can stop it.
void CarActor::TriggerRespawn(float distanceFromStart, float respawnDelay) {
    if (m_IsRespawning) return;
    m_IsRespawning = true;
    if (movementModule) movementModule->StopAcceleration();
    m_DistanceFromStart = distanceFromStart;
    if (respawnDelay <= 0.0f) {
        Respawn();
        return;
    }
    pendingRespawn = IUpdaterExtensions::CallActionDelayed(
        UpdateLayersManager::Instance()->GetUpdaterForLayer(EUpdateLayer::Gameplay), respawnDelay, Action<>(this, &CarActor::Respawn));
}

void CarActor::CancelPendingRespawn() {
    if (pendingRespawn) pendingRespawn->Stop();
    pendingRespawn.reset();
}

// Picks a place, fits the car to it and brings it to rest. The chosen point is projected first
// because PositionOnRoadSurface needs its distance and lateral offset. The pinned check is reset
// after the placing, or it would measure from the crash point.
void CarActor::Respawn() {
    pendingRespawn.reset();
    m_IsRespawning = false;
    m_IsAboveRoad = true;
    if (carExplosionVFX) carExplosionVFX->SetActive(false);
    lateralOffsetSmoothingVelocity = 0.0f;

    const float distance = ValidateDistanceFromStartOnRespawn(m_DistanceFromStart);
    CarRespawnPositionCalculationUtility::Surroundings surroundings;
    surroundings.roadSlicesMap = roadSlicesMap;
    for (const CarActor* car : Engine::FindObjectsOfType<CarActor>()) surroundings.cars.push_back(car);
    surroundings.lethalObstacles = LethalObstaclesOnRespawn();
    Vector3 position;
    Quaternion rotation;
    // The rollback includes half the car's length: 10 plus an extent of 2 asks for 12. The car
    // list includes this car, hence the id.
    CarRespawnPositionCalculationUtility::ResolveRespawnPoint(
        surroundings, m_CarInstanceID, distance, GlobalGameParameters::Instance().PlayerRollbackDistanceAfterCrash + carBounds.extents.z,
        carBounds.size().z, position, rotation);
    ProjectFull(position);
    m_LateralOffset = currentPositionRoadSlice.TRSMatrixInverse().MultiplyPoint3x4(position).x;
    targetPositionTargetLateralOffset = m_LateralOffset;
    targetPositionCurrentLateralOffsetValue = m_LateralOffset;
    PositionOnRoadSurface(position, rotation);
    // The fit to the surface moved the point, so slice and distance are taken again.
    ProjectFull(position);

    PlaceOnWheels(position, rotation);
    movementModule->Reset();
    carCrashEventDetector->Reset();
    ResetPinnedCheck();
    m_Rigidbody->SetVelocity(Vector3::zero());
    m_Rigidbody->SetAngularVelocity(Vector3::zero());

    // Sent last, so listeners and the subclass hook find the car placed and at rest, with
    // acceleration off.
    The::EventManager().CarRespawned.Invoke(this);
    OnRespawned();
}

void CarActor::RecreateRigidBody() {
    const float mass = m_Rigidbody->mass();
    const float drag = m_Rigidbody->drag();
    const float angularDrag = m_Rigidbody->angularDrag();
    // A car already on the road keeps driving: its state carries over to the new body.
    const bool kinematic = m_Rigidbody->isKinematic();
    const bool gravity = m_Rigidbody->useGravity();
    const Engine::CollisionDetectionMode detection = m_Rigidbody->collisionDetectionMode();
    const Vector3 velocity = m_Rigidbody->velocity();
    const Vector3 angularVelocity = m_Rigidbody->angularVelocity();
    // Removed at once so the old body is gone before its replacement is added to the same object.
    Engine::World::DestroyImmediate(m_Rigidbody);
    m_Rigidbody = gameObject()->AddComponent<Engine::Rigidbody>();
    m_Rigidbody->SetMass(mass);
    m_Rigidbody->SetDrag(drag);
    m_Rigidbody->SetAngularDrag(angularDrag);
    m_Rigidbody->SetIsKinematic(kinematic);
    m_Rigidbody->SetUseGravity(gravity);
    m_Rigidbody->SetCollisionDetectionMode(detection);
    if (!kinematic) {
        m_Rigidbody->SetVelocity(velocity);
        m_Rigidbody->SetAngularVelocity(angularVelocity);
    }
    // The module still holds the pointer to the destroyed body.
    if (movementModule) movementModule->SetRigidBody(m_Rigidbody);
}

void CarActor::SetCenterOfMass(Engine::Transform* centerOfMassTransform) {
    centerOfMass = centerOfMassTransform;
    // The local position is used as it is, so the transform should be a direct child of the car.
    // It is stored because Setup applies it again.
    m_Rigidbody->SetCenterOfMass(centerOfMass->localPosition());
}

// Collected at each respawn rather than kept, so changes in the register since the last one count.
std::vector<CarRespawnPositionCalculationUtility::LethalObstacleSpan> CarActor::LethalObstaclesOnRespawn() const {
    std::vector<CarRespawnPositionCalculationUtility::LethalObstacleSpan> spans;
    for (Velorun::ObstacleBounds* obstacle : RaceTrackObstaclesRegister::Instance().GetAllObstacleBoundsOfType(EObstaclesRequestFlags::Lethal, false))
        spans.push_back({obstacle->DistanceFromRaceTrackStart(), obstacle->ExtentAlongRoad()});
    return spans;
}

} // namespace Tarvo::Velorun
