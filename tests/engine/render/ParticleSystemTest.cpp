/*
 * Drives particle systems through the headless engine's frames and compares counts, states,
 * positions and built geometry with values worked out by hand. MakeSystem gives a silent,
 * long-lived system, and each test switches on just the emission it needs before Play. RunFrames
 * then moves time on, and nothing is emitted until it does. The expected numbers all rest on the
 * frame length set in SetUp, so changing that length means working them out again.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

class ParticleSystemTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        // 50 frames make one second, which turns the frame counts below into times.
        frameDelta = 0.02f;
        HeadlessEngine::SetUp();
    }

    // Ten-second lives outlast the runs that keep them, so a count there is the number emitted.
    // With the rate at zero and no awake start, particles come only from what a test adds.
    ParticleSystem* MakeSystem(const char* name = "Particles") {
        auto* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        auto& s = system->settings();
        s.playOnAwake = false;
        s.startLifetime = {10.0f, 10.0f};
        s.rateOverTime = 0.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateOverTheEnginesTime) {
    struct Case {
        float rate;
        int frames;
        int expected;
    };
    // The count is rate times time with the fraction left over: 3 per second for 20 frames is 3 *
    // 0.4 = 1.2, so one particle is out.
    for (const Case& c : {Case{10.0f, 50, 10}, Case{10.0f, 25, 5}, Case{25.0f, 10, 5}, Case{100.0f, 1, 2}, Case{3.0f, 20, 1}}) {
        ParticleSystem* system = MakeSystem();
        system->settings().rateOverTime = c.rate;
        system->Play();
        RunFrames(c.frames);
        EXPECT_EQ(system->particleCount(), c.expected) << c.rate << " per second for " << c.frames << " frames";
        // The system stays in the world after its case, so it is emptied and stopped before the
        // next one runs frames.
        system->Clear();
        system->Stop();
    }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndOnlyWhilePlaying) {
    ParticleSystem* system = MakeSystem();
    auto& s = system->settings();
    s.duration = 1.0f;
    s.bursts = {{0.0f, 5}, {0.5f, 3}};
    RunFrames(10);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    RunFrames(1);
    EXPECT_EQ(system->particleCount(), 5);
    // 26 frames reach 0.52 s, just past the second burst: 5 + 3 = 8. Fifty more reach 1.52 s, past
    // both bursts of the second cycle, for 16.
    RunFrames(25);
    EXPECT_EQ(system->particleCount(), 8);
    // The next cycle repeats both.
    RunFrames(50);
    EXPECT_EQ(system->particleCount(), 16);
}

TEST_F(ParticleSystemTest, ANonLoopingRunStopsEmittingAtItsDurationAndEndsWithItsLastParticle) {
    ParticleSystem* system = MakeSystem();
    auto& s = system->settings();
    s.looping = false;
    s.duration = 0.5f;
    s.rateOverTime = 20.0f;
    s.startLifetime = {1.0f, 1.0f};
    system->Play();
    // 0.6 s is past the duration but short of the first particle's one-second life, so all 20 *
    // 0.5 = 10 are still out.
    RunFrames(30);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 10);
    // At 1.8 s even a particle born at 0.5 s has passed its end at 1.5 s, and the system stops
    // counting as playing.
    RunFrames(60);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesOutFinishTheirLives) {
    ParticleSystem* system = MakeSystem();
    system->settings().rateOverTime = 20.0f;
    system->settings().startLifetime = {1.0f, 1.0f};
    system->Play();
    RunFrames(25);
    const int out = system->particleCount();
    ASSERT_GT(out, 0);
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // At 0.7 s the oldest particle is still under one second old, so an unchanged count shows that
    // Stop neither removed particles nor let new ones out.
    RunFrames(10);
    EXPECT_EQ(system->particleCount(), out);
    // 80 frames in all make 1.6 s, past the latest possible death at 1.5 s.
    RunFrames(45);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystemsUnlessToldNot) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->settings().bursts = {{0.0f, 4}};
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    RunFrames(1);
    EXPECT_EQ(child->particleCount(), 4);
    parent->Stop(false);
    EXPECT_TRUE(child->isEmitting());
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    // The parent has no rate and no bursts, so it has no particles of its own: it is alive only
    // through the child's four, and asking without children gives false.
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = MakeSystem();
    system->settings().maxParticles = 7;
    // The burst alone exceeds the limit, so the cap has to hold inside one burst and not just
    // between frames.
    system->settings().bursts = {{0.0f, 20}};
    system->Play();
    RunFrames(3);
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmittedAndLocalOnesFollowTheEmitter) {
    for (const auto space : {Engine::ParticleSimulationSpace::World, Engine::ParticleSimulationSpace::Local}) {
        ParticleSystem* system = MakeSystem();
        system->settings().simulationSpace = space;
        // Without speed, only the emitter's move can shift the particle, which leaves the
        // simulation space as the one difference.
        system->settings().startSpeed = {0.0f, 0.0f};
        system->settings().bursts = {{0.0f, 1}};
        system->Play();
        RunFrames(1);
        system->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        const Vector3 expected = space == Engine::ParticleSimulationSpace::World ? Vector3::zero() : Vector3(5.0f, 0.0f, 0.0f);
        ASSERT_EQ(system->ParticlePositions().size(), 1u);
        EXPECT_LT(Vector3::Distance(system->ParticlePositions()[0], expected), 1e-4f);
    }
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndSpeedSendsThemAlongTheCone) {
    ParticleSystem* system = MakeSystem();
    auto& s = system->settings();
    s.simulationSpace = Engine::ParticleSimulationSpace::World;
    // A zero angle narrows the cone to the emitter's forward axis, so x stays at 0 and z grows by
    // 4 a second.
    s.shapeAngle = 0.0f;
    s.startSpeed = {4.0f, 4.0f};
    s.gravityModifier = 1.0f;
    s.bursts = {{0.0f, 3}};
    system->Play();
    // The burst leaves in the first frame, so after 26 frames the particles are 25 frames old: 4 *
    // 0.5 = 2 along z.
    RunFrames(26);
    for (const Vector3& p : system->ParticlePositions()) {
        EXPECT_NEAR(p.z, 2.0f, 0.05f);
        EXPECT_LT(p.y, -1.0f);
        EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
    auto run = [this] {
        ParticleSystem* system = MakeSystem();
        auto& s = system->settings();
        s.shapeAngle = 180.0f;
        s.startSpeed = {1.0f, 3.0f};
        s.bursts = {{0.0f, 6}};
        // Seeded before Play, so the burst's directions and speeds come from the start of the same
        // sequence in both runs. The wide angle and the speed range give the seed something to
        // decide.
        system->SetRandomSeed(42);
        system->Play();
        RunFrames(5);
        return system->ParticlePositions();
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, with no tolerance: the same seed and the same frames must repeat the same
    // arithmetic.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsTheSystemWhenItsObjectIsShown) {
    auto* system = GameObject::Create("Awake")->AddComponent<ParticleSystem>();
    auto* stopped = GameObject::Create("Stopped")->AddComponent<ParticleSystem>();
    // Stop comes before the first frame, and must cancel the start on awake that would otherwise
    // happen there.
    stopped->Stop();
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* later = hidden->AddComponent<ParticleSystem>();
    RunFrames(1);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_FALSE(later->isPlaying());
    hidden->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(later->isPlaying());
}

TEST_F(ParticleSystemTest, GeometryIsOneCameraFacingQuadPerParticleWithColourAndSizeOverLifetime) {
    ParticleSystem* system = MakeSystem();
    auto& s = system->settings();
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {2.0f, 2.0f};
    s.startLifetime = {1.0f, 1.0f};
    s.startColorA = s.startColorB = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    s.colorOverLifetime = Engine::Gradient::Blend(Engine::Color::white(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    s.sizeOverLifetime = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    s.bursts = {{0.0f, 2}};
    system->Play();
    // The burst leaves in the first frame, so 26 frames put its age at 0.5 of a one-second life.
    RunFrames(26);
    // The view's axes are the world's, so the quads lie flat in the xy plane and their corners can
    // be read off directly.
    const Engine::EffectView view{{0, 0, -10}, Vector3::right(), Vector3::up(), Vector3::forward()};
    Engine::EffectGeometry geometry;
    system->BuildGeometry(view, geometry);
    // Two particles with four corners each, and two triangles, or six indices, per quad.
    ASSERT_EQ(geometry.vertices.size(), 8u);
    EXPECT_EQ(geometry.indices.size(), 12u);
    // Half-way through its life: half the size and half the alpha.
    const Engine::EffectVertex& corner = geometry.vertices[0];
    // Size 2 * 0.5 = 1, so the corners lie 0.5 from the centre.
    EXPECT_NEAR(corner.position.x, -0.5f, 1e-3f);
    EXPECT_NEAR(corner.position.y, -0.5f, 1e-3f);
    EXPECT_NEAR(corner.position.z, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(corner.color.g, 0.5f, 1e-3f);
}

} // namespace
