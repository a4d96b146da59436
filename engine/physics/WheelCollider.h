#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace Engine {

class RaycastVehicle;
class Rigidbody;

// A ray-cast wheel on a child of a car body. The suspension top is at the object's position plus
// center; the wheel hangs down along the body's down axis. steerAngle is in degrees (positive turns
// right), torques in N*m.
class WheelCollider : public Behaviour {
public:
    ~WheelCollider() override;

    float radius() const { return wheelRadius; }
    void SetRadius(float value) { wheelRadius = value; }
    float suspensionDistance() const { return travel; }
    void SetSuspensionDistance(float value) { travel = value; }
    const JointSpring& suspensionSpring() const { return spring; }
    void SetSuspensionSpring(const JointSpring& value) { spring = value; }
    const WheelFrictionCurve& forwardFriction() const { return forwardGrip; }
    void SetForwardFriction(const WheelFrictionCurve& value) { forwardGrip = value; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysGrip; }
    void SetSidewaysFriction(const WheelFrictionCurve& value) { sidewaysGrip = value; }
    const Vector3& center() const { return wheelCenter; }
    void SetCenter(const Vector3& value) { wheelCenter = value; }
    float mass() const { return wheelMass; }
    void SetMass(float value) { wheelMass = value; }

    float motorTorque() const { return motor; }
    void SetMotorTorque(float value) { motor = value; }
    float brakeTorque() const { return brake; }
    void SetBrakeTorque(float value) { brake = value; }
    float steerAngle() const { return steer; }
    void SetSteerAngle(float value) { steer = value; }

    bool isGrounded() const;
    // Revolutions per minute, positive rolling forward.
    float rpm() const;
    // Where the wheel visual goes: the suspended centre, steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    bool GetGroundHit(WheelHit& hit) const;

    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RaycastVehicle;
    void Detach();

    float wheelRadius = 0.5f;
    float travel = 0.3f;
    JointSpring spring;
    WheelFrictionCurve forwardGrip;
    WheelFrictionCurve sidewaysGrip;
    Vector3 wheelCenter = Vector3::zero();
    float wheelMass = 20.0f;
    float motor = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;

    // Set while a vehicle drives this wheel.
    RaycastVehicle* vehicle = nullptr;
    int wheelIndex = -1;
};

} // namespace Engine
