/*
 * Drives rigid bodies through the engine's physics step and compares speeds and poses with values
 * worked out by hand. Tests get their boxes from the fixture, mostly with gravity switched off so
 * that only the push under test changes the motion, then call Step and read the body back. One
 * step lasts 0.02 s, and nearly every expected number rests on that. Some effects must show before
 * the next Step and others only after it, so where a check stands relative to Step is part of what
 * is tested.
 */
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PhysicsTests {
namespace {

using Engine::ForceMode;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Vector3;

class RigidbodyMotion : public PhysicsFixture {
protected:
    // A weightless 1 m box far from everything.
    Rigidbody* FloatingBox(float mass, const Vector3& position = {0, 10, 0}) {
        Rigidbody* body = DynamicBox(position, {1, 1, 1}, mass);
        body->SetUseGravity(false);
        return body;
    }
};

// expectedSpeed is the speed along x after one step, in m/s.
struct ForceCase {
    ForceMode mode;
    float expectedSpeed;
};

TEST_F(RigidbodyMotion, ForceModesChangeVelocityAsDefined) {
    // A 10 N push on 2 kg over one 0.02 s step.
    const std::vector<ForceCase> cases = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    // The four results are 0.1, 0.2, 5 and 10 m/s: Force and Impulse divide by the 2 kg mass,
    // Force and Acceleration scale with the step time.
    for (const ForceCase& c : cases) {
        Rigidbody* body = FloatingBox(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
        Step();  // forces last one step only
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its box at the same spot, so this one must be gone at once; two
        // overlapping boxes would push each other apart and spoil the speeds.
        Engine::DestroyImmediate(body->gameObject());
    }
}

// No Step runs here: both modes must change the velocity inside AddForce itself. The impulse adds
// 4 / 2 kg = 2 m/s, the velocity change adds the full 4 whatever the mass, giving 6.
TEST_F(RigidbodyMotion, InstantModesShowAtOnce) {
    Rigidbody* body = FloatingBox(2.0f);
    body->AddForce({0, 0, 4}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);
    body->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().z, 6.0f, 1e-5f);
}

struct DragCase {
    float drag;
    int steps;
};

TEST_F(RigidbodyMotion, DragDividesVelocityEachStep) {
    for (const DragCase& c : {DragCase{0.0f, 5}, DragCase{1.0f, 1}, DragCase{2.0f, 5}, DragCase{10.0f, 3}}) {
        Rigidbody* body = FloatingBox(1.0f);
        body->SetDrag(c.drag);
        body->SetAngularDrag(c.drag);
        body->SetVelocity({10, 0, 0});
        body->SetAngularVelocity({0, 1, 0});
        Step(c.steps);
        // Each step divides the speed by 1 + drag * 0.02. Drag 10 over 3 steps gives 1 / 1.2^3 =
        // 0.579, so 5.79 m/s is left of 10; multiplying by 1 - drag * 0.02 instead would leave
        // 5.12 and fail.
        const float factor = std::pow(1.0f / (1.0f + c.drag * 0.02f), static_cast<float>(c.steps));
        EXPECT_NEAR(body->velocity().x, 10.0f * factor, 1e-4f) << c.drag;
        EXPECT_NEAR(body->angularVelocity().y, factor, 1e-4f) << c.drag;
        Engine::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyMotion, GravityIsPerBodyAndSettable) {
    Rigidbody* falling = DynamicBox({0, 10, 0}, {1, 1, 1});
    Rigidbody* floating = DynamicBox({5, 10, 0}, {1, 1, 1});
    floating->SetUseGravity(false);
    Step(50);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // The exact fall in 1 s is 4.905 m. Stepping that updates the velocity before the position
    // falls about 5.003 m, hence the wide tolerance.
    EXPECT_NEAR(falling->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_FLOAT_EQ(floating->position().y, 10.0f);
    EXPECT_FLOAT_EQ(floating->velocity().y, 0.0f);
    // The new gravity must act on a body already falling, from the next step on: that step adds
    // 0.02 m/s instead of 0.196.
    physics->SetGravity({0, -1, 0});
    Step();
    EXPECT_NEAR(falling->velocity().y, -9.81f - 0.02f, 1e-3f);
}

// While kinematic, the body covers 0.5 m per 0.02 s step and so reports 25 m/s. The switch to
// dynamic has to drop that speed, or the next step would carry the body on to x = 5.5.
TEST_F(RigidbodyMotion, SwitchingToDynamicKeepsThePoseAndStartsAtRest) {
    Rigidbody* body = FloatingBox(1.0f);
    body->SetIsKinematic(true);
    // Gravity is set now but may only show after the switch: the first dynamic step must end at
    // exactly one step's worth, -0.196 m/s.
    body->SetUseGravity(true);
    const Quaternion turn = Quaternion::Euler(0, 30, 10);
    for (int i = 1; i <= 10; ++i) {
        body->MovePosition({0.5f * static_cast<float>(i), 10, 0});
        body->MoveRotation(turn);
        Step();
    }
    EXPECT_NEAR(body->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 25.0f, 1e-2f);  // a kinematic body moves at the speed of its moves
    body->SetIsKinematic(false);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), turn), 0.0f, 0.05f);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    Step();
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-4f);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-4f);
    // A velocity set right after the switch is kept.
    body->SetIsKinematic(true);
    body->SetIsKinematic(false);
    // The order matters: the switch resets the velocity, so a speed has to be set after it.
    body->SetVelocity({3, 0, 0});
    Step();
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyMotion, SettingPositionTeleportsAndKeepsVelocity) {
    Rigidbody* body = FloatingBox(1.0f);
    body->SetVelocity({1, 0, 0});
    Step();
    body->SetPosition({50, 10, 0});
    Step();
    // One step at 1 m/s adds 0.02 m to the new position. The 49 m jump itself must not be turned
    // into speed.
    EXPECT_NEAR(body->position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
    // Moving the transform directly does the same.
    body->transform()->SetPosition({-50, 10, 0});
    Step();
    EXPECT_NEAR(body->position().x, -49.98f, 1e-4f);
}

// The pusher moves 0.04 m per step, which is 2 m/s. The facing sides start 1 m apart and meet
// after about 25 steps; at the end the pusher's front is at x = 0.5, so the other box's centre
// belongs at 1.0 or beyond, and 0.9 leaves room for slight overlap.
TEST_F(RigidbodyMotion, KinematicBodyPushesDynamicBodies) {
    Rigidbody* pusher = FloatingBox(1.0f, {-2, 10, 0});
    pusher->SetIsKinematic(true);
    Rigidbody* pushed = FloatingBox(1.0f, {0, 10, 0});
    for (int i = 1; i <= 50; ++i) {
        pusher->MovePosition({-2.0f + 0.04f * static_cast<float>(i), 10, 0});
        Step();
    }
    EXPECT_NEAR(pusher->position().x, 0.0f, 1e-4f);
    EXPECT_GT(pushed->position().x, 0.9f);
    EXPECT_GT(pushed->velocity().x, 1.0f);
}

TEST_F(RigidbodyMotion, CentreOfMassOffsetTurnsAPushAtThePivot) {
    Rigidbody* centred = FloatingBox(2.0f, {0, 10, 0});
    Rigidbody* offset = FloatingBox(2.0f, {5, 10, 0});
    offset->SetCenterOfMass({0, 0.5f, 0});
    EXPECT_EQ(offset->centerOfMass(), Vector3(0, 0.5f, 0));
    EXPECT_NEAR(offset->worldCenterOfMass().y, 10.5f, 1e-5f);
    // Both pushes act at the pivot. For the offset box that is 0.5 m below the centre of mass, so
    // the 10 N s impulse also gives 5 N m s of spin, while the linear speed stays 10 / 2 = 5 m/s
    // for both.
    for (Rigidbody* body : {centred, offset}) body->AddForceAtPosition({10, 0, 0}, body->position(), ForceMode::Impulse);
    EXPECT_NEAR(centred->velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(offset->velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(centred->angularVelocity().magnitude(), 0.0f, 1e-5f);
    // Pushed below its centre of mass, the box spins about +z.
    EXPECT_GT(offset->angularVelocity().z, 0.5f);
    EXPECT_NEAR(offset->angularVelocity().x, 0.0f, 1e-5f);
    // The pose stays the pivot's: spinning about the centre of mass moves the pivot.
    Step(10);
    // Start positions differ by 5 m, hence the subtraction. Below the centre of mass, a spin about
    // +z carries the pivot toward +x, so it gets ahead of the centred box.
    EXPECT_GT(offset->position().x - 5.0f, centred->position().x + 1e-3f);
}

TEST_F(RigidbodyMotion, TorqueModes) {
    Rigidbody* body = FloatingBox(1.0f);
    // Any angular drag would eat into the 3 rad/s during the step. The acceleration then adds 50 *
    // 0.02 = 1 rad/s.
    body->SetAngularDrag(0.0f);
    body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->angularVelocity().y, 3.0f, 1e-5f);
    body->AddTorque({0, 50, 0}, ForceMode::Acceleration);
    Step();
    EXPECT_NEAR(body->angularVelocity().y, 3.0f + 1.0f, 1e-3f);
}

// Gravity stays on and a torque is applied, so the frozen axes are really under load. The free x
// axis still moves 1 m/s * 0.5 s = 0.5 m.
TEST_F(RigidbodyMotion, FrozenAxesDoNotMove) {
    Rigidbody* body = DynamicBox({0, 10, 0}, {1, 1, 1});
    body->SetConstraints(static_cast<Engine::RigidbodyConstraints>(Engine::FreezePositionY | Engine::FreezeRotation));
    body->AddTorque({5, 5, 5}, ForceMode::Impulse);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Step(25);
    EXPECT_FLOAT_EQ(body->position().y, 10.0f);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::identity()), 0.0f, 1e-3f);
    body->SetConstraints(Engine::RigidbodyConstraints::None);
    // Half a second of free fall is about 1.2 m, which takes the box below 9.
    Step(25);
    EXPECT_LT(body->position().y, 9.0f);
}

TEST_F(RigidbodyMotion, DisablingTheBodyLeavesItsCollidersStatic) {
    FlatGround();
    Rigidbody* body = DynamicBox({0, 5, 0}, {1, 1, 1});
    Step(10);
    const float heightAtDisable = body->position().y;
    EXPECT_LT(heightAtDisable, 5.0f);
    body->SetEnabled(false);
    Step(10);
    EXPECT_FLOAT_EQ(body->position().y, heightAtDisable);
    EXPECT_TRUE(Engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    body->SetEnabled(true);
    Step(10);
    EXPECT_LT(body->position().y, heightAtDisable);
}

TEST_F(RigidbodyMotion, DestroyedBodiesLeaveTheWorldAtTheEndOfTheFrame) {
    Rigidbody* body = FloatingBox(1.0f, {0, 0, 5});
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Engine::Destroy(body->gameObject());
    // Destroy is deferred: the collider can still be hit until the next Step has run, unlike with
    // DestroyImmediate.
    EXPECT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Step();
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(RigidbodyMotion, BoxSlidesOverMeshSeamsWithoutBumps) {
    // 1 m triangles: the box crosses dozens of inner edges.
    MeshGround(GridMesh(100.0f, 100, [](float, float) { return 0.0f; }));
    Rigidbody* body = DynamicBox({0, 0.5f, 0}, {1, 1, 1});
    Step(20);
    // The slanted direction crosses grid edges running both ways.
    body->SetVelocity({7, 0, 5});
    float steepest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Keeps the peak over all steps, since a kick at a seam may have died away by the end.
        steepest = std::max(steepest, std::abs(body->velocity().y));
    }
    EXPECT_GT(body->position().x, 2.0f);
    // Unsmoothed edges throw this box up at over 1 m/s and tumble it; a corner crossing a vertex
    // still gives a small kick.
    EXPECT_LT(steepest, 0.25f);
    EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
    EXPECT_LT(body->angularVelocity().magnitude(), 0.05f);
}

struct CcdCase {
    Engine::CollisionDetectionMode mode;
    bool staysAbove;
};

// At 60 m/s the 0.4 m box moves 1.2 m per step. Its centre goes from 3 to about 1.8, 0.6 and -0.6,
// so it never overlaps the floor at the end of a step and discrete checks miss it. Resting on a
// floor at 0, the centre would be at 0.2, hence the limit of 0.15.
TEST_F(RigidbodyMotion, ContinuousCollisionStopsAFastBoxAtTheMeshFloor) {
    FlatGround();
    for (const CcdCase& c : {CcdCase{Engine::CollisionDetectionMode::Discrete, false},
                             CcdCase{Engine::CollisionDetectionMode::Continuous, true}}) {
        Rigidbody* body = DynamicBox({0, 3, 0}, {0.4f, 0.4f, 0.4f});
        body->SetCollisionDetectionMode(c.mode);
        body->SetVelocity({0, -60, 0});
        Step(50);
        EXPECT_EQ(body->position().y > 0.15f, c.staysAbove) << static_cast<int>(c.mode) << " y " << body->position().y;
        Engine::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyMotion, LayerMatrixLetsBodiesPassThrough) {
    // Needs the pair to start out colliding, so a setting left over from another test would show
    // here.
    EXPECT_FALSE(Engine::Physics::GetIgnoreLayerCollision(8, 9));
    Engine::Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting holds for the pair in either order.
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(9, 8));
    StaticBox({0, 0, 0}, {4, 1, 4}, 9);
    StaticBox({10, 0, 0}, {4, 1, 4}, 9);
    Rigidbody* ignored = DynamicBox({0, 2, 0}, {1, 1, 1}, 1.0f, 8);
    Rigidbody* resting = DynamicBox({10, 2, 0}, {1, 1, 1}, 1.0f, 10);
    Step(75);
    EXPECT_LT(ignored->position().y, -2.0f);
    EXPECT_NEAR(resting->position().y, 1.0f, 0.05f);
    // Moving the resting box onto the ignored layer lets it fall too.
    resting->gameObject()->SetLayer(8);
    // The layer change must also end a contact that already holds, not just prevent new ones.
    Step(50);
    EXPECT_LT(resting->position().y, 0.0f);
}

} // namespace
} // namespace PhysicsTests
