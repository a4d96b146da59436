/*
 * Tests the life of pooled effects: the manager places one, it plays until its particles are gone,
 * and the same instance is then handed out again. Most tests start an effect through Play, advance
 * frames past the burst's lifetime and compare pointers to see whether an instance was reused.
 * Others cover following a transform, surviving a scene load and names that yield no effect.
 */
#include "tests/src/vfx/VFXTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace VFXTests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::VFX::FollowTransformParameters;

class VFXManagerTest : public VFXFixture {
protected:
    BaseVFX* Play(const Vector3& position = Vector3::zero(), const Tarvo::VFX::VFXParameters* parameters = nullptr) {
        // The cast turns the stop handle back into the effect; a failed play stays null.
        return dynamic_cast<BaseVFX*>(manager->PlayEffect(TestBurst, position, Quaternion::identity(), parameters));
    }
    // The division rounds down, and the two extra frames carry the run past the requested time.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / frameDelta) + 2); }
};

TEST_F(VFXManagerTest, OnlyTheFirstCreateMakesTheManager) {
    // The fixture's SetUp already made the manager, so this is the second call and must not
    // replace it.
    CreateEffectsManager();
    EXPECT_EQ(VFXManager::Instance(), manager);
    EXPECT_EQ(manager->EffectsParent()->gameObject()->name(), VFXManager::EffectsParentName);
}

TEST_F(VFXManagerTest, PlayPlacesTheEffectAndHandsItBackAsItsStopHandle) {
    const Vector3 position{3.0f, 1.0f, -2.0f};
    const Quaternion rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Tarvo::VFX::IVFXStopHandler* handle = manager->PlayEffect(TestBurst, position, rotation);
    auto* effect = dynamic_cast<BaseVFX*>(handle);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(MathTest::Near(effect->transform()->position(), position, 1e-4f));
    EXPECT_TRUE(MathTest::SameRotation(effect->transform()->rotation(), rotation));
    // The bursts are set for time zero, so one frame is enough for both the outer and the inner
    // system to hold particles.
    RunFrames(1);
    for (const Engine::ParticleSystem* system : effect->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
        EXPECT_GT(system->particleCount(), 0) << system->gameObject()->name();
}

TEST_F(VFXManagerTest, TwoEffectsOfOneNameAtOnceUseTwoInstancesAndAFinishedOneIsReused) {
    BaseVFX* first = Play();
    BaseVFX* second = Play();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(PlayingEffects(TestBurst).size(), 2u);
    const int objects = manager->EffectsParent()->childCount();

    // The outer burst is over early; the inner one still holds the effect.
    RunSeconds(TestBurstLifetime * 0.5f);
    // 0.15 s is past the outer particles' 0.1 s but short of the inner ones' 0.3 s.
    EXPECT_EQ(PlayingEffects(TestBurst).size(), 2u);
    RunSeconds(TestBurstLifetime);
    EXPECT_TRUE(PlayingEffects(TestBurst).empty());
    EXPECT_FALSE(first->gameObject()->activeSelf());

    EXPECT_EQ(Play(), first);
    // An unchanged child count shows that the replay created no further object.
    EXPECT_EQ(manager->EffectsParent()->childCount(), objects);
}

TEST_F(VFXManagerTest, StopEndsEmissionAndTheEffectGoesBackOnceItsParticlesAreGone) {
    BaseVFX* effect = Play();
    effect->Stop();
    for (const Engine::ParticleSystem* system : effect->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
        EXPECT_FALSE(system->isEmitting());
    RunSeconds(TestBurstLifetime);
    EXPECT_TRUE(effect->CanBeUsed());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(VFXManagerTest, EffectsLiveUnderOneParentThatOutlastsSceneLoads) {
    // The scene builds nothing, so whatever is found after the load must have survived it.
    Engine::SceneManager::RegisterScene("VFXManagerTestScene", [](Engine::Scene&) {});
    BaseVFX* effect = Play();
    EXPECT_EQ(effect->transform()->parent(), manager->EffectsParent());
    Engine::SceneManager::LoadSceneImmediate("VFXManagerTestScene");
    RunSeconds(TestBurstLifetime);
    ASSERT_NE(manager->EffectsParent(), nullptr);
    EXPECT_TRUE(Engine::IsAlive(effect));
    // Surviving is not enough: the manager must still know the instance and reuse it.
    EXPECT_EQ(Play(), effect);
}

TEST_F(VFXManagerTest, AnEffectThatCannotBeMadeGivesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        const char* error;
    };
    // The first name has no registered prefab; the second has one, but its object lacks an effect
    // component.
    for (const Case c : {Case{"Missing", "Prefab 'VFX/Missing' not found"},
                         Case{NotAnEffect, "[VFXManager] effect 'NotAnEffect' has no effect component"}}) {
        SCOPED_TRACE(c.name);
        log->errors.clear();
        EXPECT_EQ(manager->PlayEffect(c.name, Vector3::zero(), Quaternion::identity()), nullptr);
        EXPECT_EQ(manager->GetEffectInstance(c.name), nullptr);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(log->errors.empty());
        EXPECT_EQ(log->errors.front(), c.error);
    }
}

TEST_F(VFXManagerTest, AnEffectFollowsItsTransformAtTheLocalOffset) {
    struct Case {
        Vector3 offset;
        Quaternion targetRotation;
    };
    // In the last case the target is turned by 90 degrees, so the local z offset points along the
    // world x axis. An effect that added the offset without rotating it would fail only there.
    for (const Case c : {Case{Vector3::zero(), Quaternion::identity()}, Case{{0.0f, 1.5f, 0.0f}, Quaternion::identity()},
                         Case{{0.0f, 0.0f, -2.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f)}}) {
        SCOPED_TRACE(testing::PrintToString(c.offset));
        auto* target = Engine::GameObject::Create("Target")->transform();
        target->SetRotation(c.targetRotation);
        const FollowTransformParameters follow(target, c.offset);
        BaseVFX* effect = Play(Vector3::zero(), &follow);
        // Two positions in turn show that the effect keeps following and is not just placed once.
        for (const Vector3 to : {Vector3{5.0f, 0.0f, 10.0f}, Vector3{-3.0f, 2.0f, 20.0f}}) {
            target->SetPosition(to);
            RunFrames(1);
            EXPECT_TRUE(MathTest::Near(effect->transform()->position(), target->TransformPoint(c.offset), 1e-4f));
        }
        // A vanished target leaves the effect where it was.
        const Vector3 last = effect->transform()->position();
        Engine::DestroyImmediate(target->gameObject());
        RunFrames(1);
        EXPECT_TRUE(MathTest::Near(effect->transform()->position(), last, 1e-4f));
        // Lets the effect finish, so the next case can reuse it with a new target.
        RunSeconds(TestBurstLifetime);
    }
}

TEST_F(VFXManagerTest, AReplayWithoutParametersNoLongerFollowsThePreviousTarget) {
    auto* target = Engine::GameObject::Create("Target")->transform();
    const FollowTransformParameters follow(target, Vector3::zero());
    BaseVFX* effect = Play(Vector3::zero(), &follow);
    RunSeconds(TestBurstLifetime);
    // The test means something only if the replay gets the same instance, the one that had a
    // target before.
    ASSERT_EQ(Play({1.0f, 0.0f, 0.0f}), effect);
    // An effect still tied to the old target would jump to z = 50 instead of staying at x = 1.
    target->SetPosition({0.0f, 0.0f, 50.0f});
    RunFrames(1);
    EXPECT_TRUE(MathTest::Near(effect->transform()->position(), Vector3(1.0f, 0.0f, 0.0f), 1e-4f));
}

} // namespace
} // namespace VFXTests
