/*
 * Drives a trail component through simulated frames and checks the points it records, how they age
 * out, and the geometry built from them. The fixture advances 0.02 s a frame with a trail time of
 * 0.49 s, which falls between 24 frames (0.48 s) and 25 (0.50 s), so expected counts don't hang on
 * rounding at an exact boundary. Tests move the object first and then run a frame, because a point
 * is taken at the position the frame finds.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::TrailRenderer;
using Engine::Vector3;

class TrailRendererTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        // Assigned before the base SetUp runs, so the engine starts with this step; the expected
        // counts below are worked out from it.
        frameDelta = 0.02f;
        HeadlessEngine::SetUp();
        trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
        trail->SetTime(0.49f);
        trail->SetMinVertexDistance(0.5f);
    }

    // Moves the object by step along +z before each frame.
    void Move(int frames, float step) {
        for (int n = 0; n < frames; ++n) {
            trail->transform()->SetPosition(trail->transform()->position() + Vector3::forward() * step);
            RunFrames(1);
        }
    }

    // Belongs to the object created in SetUp; the fixture never deletes it.
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsAPointEachTimeTheObjectHasMovedFarEnough) {
    struct Case {
        float step;
        int expected;
    };
    // The first frame after Clear records the origin. Steps of 1 then add ten points, 11 in all.
    // Steps of 0.25 reach the 0.5 minimum on every second frame, adding five for 6, so a distance
    // equal to the minimum counts. The 11 frames last 0.22 s, too short for expiry.
    for (const Case& c : {Case{1.0f, 11}, Case{0.25f, 6}, Case{0.0f, 1}}) {
        trail->transform()->SetPosition(Vector3::zero());
        trail->Clear();
        RunFrames(1);
        Move(10, c.step);
        EXPECT_EQ(trail->positionCount(), c.expected) << c.step;
    }
}

TEST_F(TrailRendererTest, PointsExpireOnceTheyAreOlderThanTheTrailTime) {
    Move(10, 1.0f);
    ASSERT_EQ(trail->positionCount(), 10);
    // Still for 0.4 s: the points of the last 0.1 s of motion are younger than 0.49 s.
    RunFrames(20);
    // Point n was recorded on frame n and this is frame 30, so its age is (30 - n) * 0.02 s.
    // Points 6 to 10 are at most 0.48 s old and stay; index 0 is the oldest, at z = 6.
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.0f, 0.0f, 6.0f));
    RunFrames(10);
    // Only a fresh point at the resting object remains.
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(TrailRendererTest, AShorterTimeDropsOlderPointsAndNotEmittingAddsNone) {
    Move(10, 1.0f);
    trail->SetTime(0.09f);
    RunFrames(1);
    // On frame 11 the points from frames 7 to 10 are 0.08 to 0.02 s old, within 0.09 s; frame 6 is
    // 0.10 s old and goes.
    EXPECT_EQ(trail->positionCount(), 4);
    trail->SetEmitting(false);
    Move(10, 1.0f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, GeometryIsAStripFromTheObjectBackWithWidthAndColourAlongIt) {
    trail->SetWidthCurve(Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    trail->SetWidthMultiplier(2.0f);
    trail->SetColorGradient(Engine::Gradient::Blend(Engine::Color::red(), Engine::Color(1.0f, 0.0f, 0.0f, 0.0f)));
    Move(5, 1.0f);
    const Engine::EffectView view{{10, 0, 0}, Vector3::back(), Vector3::up(), Vector3::left()};
    Engine::EffectGeometry geometry;
    trail->BuildGeometry(view, geometry);
    // Five points give two vertices each, and the four segments between them take two triangles of
    // three indices: 4 * 6 = 24.
    ASSERT_EQ(geometry.vertices.size(), 10u);
    EXPECT_EQ(geometry.indices.size(), 24u);
    // The head pair sits at the object, full width across the view, full colour.
    const Engine::EffectVertex& a = geometry.vertices[0];
    const Engine::EffectVertex& b = geometry.vertices[1];
    EXPECT_NEAR(Vector3::Distance(a.position, b.position), 2.0f, 1e-4f);
    EXPECT_NEAR((a.position + b.position).z * 0.5f, 5.0f, 1e-4f);
    EXPECT_NEAR(a.position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(a.color.a, 1.0f, 1e-4f);
    // The oldest pair is 0.08 s old of 0.49 s: narrower and fainter.
    const float along = 0.08f / 0.49f;
    const Engine::EffectVertex& tail = geometry.vertices[8];
    EXPECT_NEAR(tail.color.a, 1.0f - along, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(tail.position, geometry.vertices[9].position), 2.0f * (1.0f - along), 1e-3f);
}

} // namespace
