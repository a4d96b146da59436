/*
 * Checks the camera animator in its different ways of moving a camera: blending between two
 * behaviours, timed moves to a pose, and settings that apply at once. Blends between behaviours
 * advance on physics steps through Physics(), timed moves on regular frames through Frames(), so a
 * test must step the right loop to see progress. A behaviour blend ends by making its target the
 * current behaviour, while a move to a custom position drops the current behaviour and counts as
 * an active animation until it finishes.
 */
#include "src/camera/CameraAnimator.h"

#include "src/animation/AnimationsTracker.h"
#include "src/camera/CameraStaticBehaviour.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/src/camera/CameraTestSupport.h"

#include "engine/core/World.h"

namespace {

using namespace Tarvo::Velorun;
using CameraTests::SlidingBehaviour;
using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::The;

// With this curve the eased progress equals the elapsed share of the time, so half-way values are
// plain averages.
const Engine::AnimationCurve Linear = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

// Steps default to 0.125 s, which a float holds exactly, so eight of them add up to exactly 1 s
// and the last one lands on the end of a one second move.
class CameraAnimatorTest : public CameraTests::CameraFixture {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The angle between the two, in degrees, is compared instead of the components, because a
// quaternion and its negation describe the same rotation.
void ExpectSameRotation(Quaternion actual, Quaternion expected) { EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f); }

TEST_F(CameraAnimatorTest, IsTheCurrentAnimatorAndASecondOneDestroysItself) {
    EXPECT_EQ(The::CameraAnimator(), animator);
    // A Ref tests as false once its object is destroyed, so it can still be checked after the
    // frame in which the second animator removes its whole object.
    Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("Second Camera");
    second->AddComponent<Engine::Camera>();
    second->AddComponent<CameraAnimator>();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(The::CameraAnimator(), animator);
    EXPECT_EQ(animator->cameraComponent.Get(), camera);
}

TEST_F(CameraAnimatorTest, BlendEndsInTheTargetPoseAndTheTargetTakesOver) {
    camera->transform()->SetPosition({0, 5, 0});
    camera->SetFieldOfView(50.0f);
    CameraStaticBehaviour still;
    SlidingBehaviour follow({10, 5, 0}, 1.0f);
    animator->BlendCameraBehaviours(&still, &follow, 1.0f, Linear);
    EXPECT_TRUE(follow.CalculatedOnlyMode());
    EXPECT_FALSE(follow.IsUpdating());

    Physics(4);  // half-way: the target has slid by 0.5 meanwhile
    // The target is at 10 + 4 x 0.125 = 10.5 by now, and half-way from 0 to there is 5.25. The
    // blend follows the moving pose, not the one it started with, which would give 5.
    ExpectNear(CameraPosition(), {5.25f, 5, 0});
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-4f);
    EXPECT_TRUE(animator->CurrentCameraBlending().IsActive());

    Physics(4);  // the step that reaches the blend time hands over
    ExpectNear(CameraPosition(), follow.pose.position);
    ExpectSameRotation(camera->transform()->rotation(), follow.pose.rotation);
    EXPECT_NEAR(camera->fieldOfView(), 70.0f, 1e-4f);
    EXPECT_FALSE(animator->CurrentCameraBlending().IsActive());
    EXPECT_EQ(animator->CurrentCameraBehaviour(), &follow);
    EXPECT_FALSE(follow.CalculatedOnlyMode());

    const float handedOverAt = CameraPosition().x;
    Physics(2);  // and keeps moving the camera on its own
    ExpectNear(CameraPosition(), {handedOverAt + 0.25f, 5, 0});
}

TEST_F(CameraAnimatorTest, SettingABehaviourOrClearingTheLevelStopsTheBlendWithoutHandOver) {
    for (bool clearLevel : {false, true}) {
        SCOPED_TRACE(clearLevel ? "level cleared" : "behaviour set");
        CameraStaticBehaviour still;
        SlidingBehaviour follow({10, 0, 0}, 0.0f), other({-10, 0, 0}, 0.0f);
        animator->BlendCameraBehaviours(&still, &follow, 1.0f, Linear);
        Physics(2);
        if (clearLevel) The::EventManager().LevelCleared.Invoke();
        else animator->SetCameraBehaviour(&other);
        // Ten steps are 1.25 s, longer than the 1 s blend, so a blend that was still running would
        // have handed over to follow by now.
        Physics(10);
        EXPECT_FALSE(animator->CurrentCameraBlending().IsActive());
        EXPECT_FALSE(follow.IsUpdating());
        EXPECT_NE(animator->CurrentCameraBehaviour(), &follow);
        animator->ClearCameraBehaviour();
        EXPECT_FALSE(other.IsUpdating());
    }
}

TEST_F(CameraAnimatorTest, TimedMoveReachesItsPoseAtItsTimeAndIsTracked) {
    camera->SetFieldOfView(55.0f);
    SlidingBehaviour follow({0, 0, 0}, 1.0f);
    animator->SetCameraBehaviour(&follow);
    const Quaternion rotation = Quaternion::Euler(20, 45, 0);
    animator->MoveCameraToCustomPosition({8, 4, 0}, rotation, 1.0f, Linear, true);
    EXPECT_EQ(animator->CurrentCameraBehaviour(), nullptr);
    EXPECT_FALSE(follow.IsUpdating());
    EXPECT_EQ(Tarvo::Animations::AnimationsTracker::Instance().ActiveAnimationsCount(), 1);

    Frames(4);
    ExpectNear(CameraPosition(), {4, 2, 0});
    Frames(3);
    EXPECT_TRUE(animator->CameraParametersAnimation()->IsActive());
    Frames(1);
    ExpectNear(CameraPosition(), {8, 4, 0});
    ExpectSameRotation(camera->transform()->rotation(), rotation);
    // The pose of follow holds 70, but it was dropped before any physics step ran, and the move is
    // given no field of view, so the camera keeps its 55.
    EXPECT_NEAR(camera->fieldOfView(), 55.0f, 1e-4f);
    EXPECT_FALSE(animator->CameraParametersAnimation()->IsActive());
    EXPECT_EQ(Tarvo::Animations::AnimationsTracker::Instance().ActiveAnimationsCount(), 0);
    ExpectNear(animator->currentPositionParameters.position, {8, 4, 0});
}

TEST_F(CameraAnimatorTest, SetupByParametersAlsoMovesTheFieldOfView) {
    animator->animationCurve = Linear;
    camera->SetFieldOfView(60.0f);
    animator->SetupCameraByParameters({{0, 10, -10}, Quaternion::Euler(30, 0, 0), 40.0f}, 0.5f);
    // Two frames are 0.25 s of the 0.5 s, which is half-way from 60 to 40 and from the origin to
    // the target position.
    Frames(2);
    EXPECT_NEAR(camera->fieldOfView(), 50.0f, 1e-4f);
    ExpectNear(CameraPosition(), {0, 5, -5});
    Frames(2);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, 1e-4f);
    ExpectNear(CameraPosition(), {0, 10, -10});
}

TEST_F(CameraAnimatorTest, FieldOfViewAnimationEasesToItsValue) {
    camera->SetFieldOfView(60.0f);
    animator->AnimateFov(80.0f, 1.0f, Linear);
    Frames(2);
    EXPECT_NEAR(camera->fieldOfView(), 65.0f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(camera->fieldOfView(), 80.0f, 1e-4f);
    EXPECT_EQ(Tarvo::Animations::AnimationsTracker::Instance().ActiveAnimationsCount(), 0);
    animator->SetFov(45.0f);
    EXPECT_EQ(camera->fieldOfView(), 45.0f);
}

TEST_F(CameraAnimatorTest, PoseRelativeToATransformLeavesTheFieldOfView) {
    Engine::Transform* car = Engine::GameObject::Create("Car")->transform();
    car->SetPosition({0, 0, 10});
    car->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    camera->SetFieldOfView(42.0f);
    const CameraOffsetData offset{{0, 2, -5}, 10.0f};
    animator->SetCameraRelativeToTransform(*car, offset, false, true);
    // With the car facing +x, five units behind it is -5 on x while its z of 10 stays. The car's
    // yaw of 90 combines with the offset's pitch of 10.
    ExpectNear(CameraPosition(), {-5, 2, 10});
    ExpectSameRotation(camera->transform()->rotation(), Quaternion::Euler(10, 90, 0));
    EXPECT_EQ(camera->fieldOfView(), 42.0f);

    animator->animationCurve = Linear;
    animator->cameraAnimationTime = 0.5f;
    animator->SetCameraRelativeToTransform(*car, {{0, 4, -8}, 20.0f}, true, true);
    Frames(4);
    ExpectNear(CameraPosition(), {-8, 4, 10});
    EXPECT_EQ(camera->fieldOfView(), 42.0f);
}

TEST_F(CameraAnimatorTest, BlendRelativeToTransformStartsAtTheStartPose) {
    Engine::Transform* target = Engine::GameObject::Create("Target")->transform();
    animator->BlendCameraRelativeToTransform(*target, {{0, 10, -20}, 30.0f}, {{0, 2, -6}, 5.0f}, 1.0f, Linear);
    // No frame has run yet, so the call itself must apply the start pose. The target sits
    // unrotated at the origin, which lets the offsets read as world positions.
    ExpectNear(CameraPosition(), {0, 10, -20});
    Frames(8);
    ExpectNear(CameraPosition(), {0, 2, -6});
    ExpectSameRotation(camera->transform()->rotation(), Quaternion::Euler(5, 0, 0));
}

TEST_F(CameraAnimatorTest, RenderEnabledSwitchesTheCamera) {
    animator->SetRenderEnabled(false);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(animator->RenderEnabled());
    animator->SetRenderEnabled(true);
    EXPECT_TRUE(animator->RenderEnabled());
}

} // namespace
