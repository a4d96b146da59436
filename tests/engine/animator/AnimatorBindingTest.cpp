/*
 * Checks how an animator finds the objects and properties its clips name, and what it does when
 * one is missing, destroyed or switched off. A test builds a small tree under the fixture's
 * window, fills a clip with tracks keyed by object path and property name, and hands it to
 * Animate. Paths are looked up at that moment, so the children have to exist first unless a test
 * wants the lookup to fail. Evaluate then moves time on by hand, and the tests read back
 * transforms, gauges and the captured log.
 */
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/animator/AnimatorTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace AnimatorTests {
namespace {

using Engine::AnimatorController;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

class AnimatorBinding : public AnimatorFixture {
protected:
    GameObject* Child(GameObject* parent, const char* name) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<Engine::AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Only", std::move(clip));
    return controller;
}

TEST_F(AnimatorBinding, TracksWriteTheirPropertiesOnTheObjectsAtTheirPaths) {
    GameObject* panel = Child(window, "Panel");
    GameObject* icon = Child(panel, "Icon");
    GameObject* badge = Child(panel, "Badge");
    Gauge* iconGauge = icon->AddComponent<Gauge>();
    window->transform()->SetLocalPosition(Vector3(100, 0, 0));
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->AddKeys("", "localEulerAngles", {{0.0f, Vector3(0, 0, 0)}, {1.0f, Vector3(0, 0, 90)}});
    clip->AddKeys("Panel", "localScale", {{0.0f, Vector3(0.9f, 0.9f, 1)}, {1.0f, Vector3(1, 1, 1)}});
    // The window turns by 45 degrees in the same step, so this world position has to be written
    // after the parent's rotation. Written first, (100, 10, 0) would swing about the window at
    // (100, 0, 0) and end near (92.9, 7.1, 0).
    clip->AddKeys("Panel", "position", {{0.0f, Vector3(100, 0, 0)}, {1.0f, Vector3(100, 20, 0)}});
    clip->AddKeys("Panel/Icon", "Gauge.level", {{0.0f, 0.0f}, {1.0f, 4.0f}});
    clip->AddKeys("Panel/Icon", "Gauge.tint", {{0.0f, Color(1, 1, 1, 0)}, {1.0f, Color(1, 1, 1, 1)}});
    clip->AddKeys("Panel/Icon", "localPosition", {{0.0f, Vector3(0, -10, 0)}, {1.0f, Vector3(0, 10, 0)}});
    clip->AddKeys("Panel/Badge", "active", {{0.0f, false}, {0.5f, true}});
    TestSupport::LogCapture log;
    Engine::Animator* animator = Animate(OneState(clip));
    EXPECT_FALSE(badge->activeSelf());
    ExpectNear(panel->transform()->localScale(), Vector3(0.9f, 0.9f, 1), "scale at once");

    animator->Evaluate(0.5f);
    EXPECT_NEAR(window->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    ExpectNear(panel->transform()->localScale(), Vector3(0.95f, 0.95f, 1), "scale");
    ExpectNear(panel->transform()->position(), Vector3(100, 10, 0), "world position");
    ExpectNear(icon->transform()->localPosition(), Vector3(0, 0, 0), "local position");
    EXPECT_FLOAT_EQ(iconGauge->level, 2.0f);
    EXPECT_FLOAT_EQ(iconGauge->tint.a, 0.5f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(gauge->level, -1.0f) << "the window's own gauge is not on any path";
    // log.errors.front() runs only when the check fails, which is when the list has an entry; on
    // an empty list it would be undefined.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(AnimatorBinding, AMissingTargetIsReportedOnceAndTheOtherTracksStillAnimate) {
    Child(window, "Panel");
    auto clip = LevelClip(0.0f, 1.0f, 1.0f, true);
    clip->AddKeys("Nope", "localScale", {{0.0f, Vector3(1, 1, 1)}});
    clip->AddKeys("", "Gauge.nothing", {{0.0f, 1.0f}});
    clip->AddKeys("Panel", "Gauge.level", {{0.0f, 1.0f}});
    clip->AddKeys("", "localScale", {{0.0f, true}});
    auto controller = OneState(clip);
    controller->AddState("Again", clip);
    // Has to be in place before Animate, because the tracks are bound and the errors logged in
    // that call.
    TestSupport::LogCapture log;
    Engine::Animator* animator = Animate(controller);
    const std::vector<std::string> expected = {
        "state 'Only' animates 'Nope' localScale, but there is no object at that path",
        "state 'Only' animates '' Gauge.nothing, but no property of that name is registered",
        "state 'Only' animates 'Panel' Gauge.level, but the object has no component holding that property",
        "state 'Only' animates '' localScale with bool keys, but the property is a Vector3",
    };
    // Both states share the clip and are bound up front, so its 4 bad tracks give 2 x 4 = 8 errors
    // before Again has played. The first four belong to Only, the state added first.
    ASSERT_EQ(log.errors.size(), 8u) << "each track of each state, once";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NE(log.errors[i].find(expected[i]), std::string::npos) << log.errors[i];

    for (int i = 0; i < 5; ++i) animator->Evaluate(0.25f);
    animator->Play("Again");
    animator->Play("Only");
    animator->Evaluate(0.25f);
    EXPECT_EQ(log.errors.size(), 8u);
    // Play starts the state over, so the five earlier steps don't count: 0.25 s into a rise from 0
    // to 1.
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
    EXPECT_EQ(window->transform()->localScale(), Vector3::one());
}

TEST_F(AnimatorBinding, RebindFindsObjectsAddedLaterAndADestroyedTargetIsSkipped) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->AddKeys("Late", "localScale", {{0.0f, Vector3(2, 2, 2)}, {1.0f, Vector3(4, 4, 4)}});
    clip->AddKeys("", "Gauge.level", {{0.0f, 0.0f}, {1.0f, 1.0f}});
    TestSupport::LogCapture log;
    Engine::Animator* animator = Animate(OneState(clip));
    EXPECT_EQ(log.errors.size(), 1u);
    GameObject* late = Child(window, "Late");
    animator->Evaluate(0.5f);
    EXPECT_EQ(late->transform()->localScale(), Vector3::one()) << "bound before it existed";
    animator->Rebind();
    // Rebind leaves the state's time at 0.5 s, so an empty step is enough to write the found
    // object: halfway from 2 to 4 is 3.
    animator->Evaluate(0.0f);
    EXPECT_EQ(late->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(log.errors.size(), 1u);

    Engine::DestroyImmediate(late);
    // The destroyed object's track comes first in the clip, so level reaching 0.5 + 0.25 = 0.75
    // shows that the pass goes on past it.
    animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(gauge->level, 0.75f);
}

TEST_F(AnimatorBinding, AnimatingItsOwnObjectOffForgetsThePlaceUntilActivatedAgain) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", LevelClip(3.0f, 3.0f, 1.0f));
    // The object goes off before the level track is written.
    auto hide = std::make_shared<Engine::AnimationClip>();
    hide->AddKeys("", "active", {{0.0f, true}, {0.5f, false}});
    hide->AddKeys("", "Gauge.level", {{0.0f, 1.0f}, {0.5f, 0.0f}});
    hide->AddEvent(0.5f, "HiddenCallback");
    controller->AddState("Hide", hide);
    Engine::Animator* animator = Animate(controller, {"HiddenCallback"});
    animator->Play("Hide");
    // The active track reaches false and switches the animator off in the middle of its own pass.
    // Level keeps the 1 written by Play, the event at 0.5 s stays unfired, and the current state
    // falls back to the default Idle.
    animator->Evaluate(1.0f);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(fired.empty()) << "the pass ended when the animator went off with its object";
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(gauge->level, 1.0f) << "nothing is written once the animator is off";
    window->SetActive(true);
    EXPECT_FLOAT_EQ(gauge->level, 3.0f) << "the default state applies as the object wakes";
}

} // namespace
} // namespace AnimatorTests
