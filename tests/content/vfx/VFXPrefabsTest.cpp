/*
 * Checks the effect prefabs by their particle data rather than by pixels: how they are built, how
 * long they last, and what sets them off. Effects are either played straight through the manager
 * or started by a collision and then looked up by name among the playing ones. Dust goes another
 * way: it is instantiated under the car, has no BaseVFX, and emits according to the car's speed.
 * Where a test turns frames into seconds it counts 0.02 for each, so the fixture's frame step has
 * to agree with that.
 */
#include "content/vfx/VFXPrefabs.h"
#include "tests/content/obstacles/ObstaclePrefabsFixture.h"
#include "tests/src/vfx/VFXTestSupport.h"

#include "src/obstacles/Obstacle.h"
#include "src/cars/ParticlesHandlerByCarSpeed.h"

#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace VFXContentTests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::Velorun::Content::VFXPrefabs;
using ObstacleContentTests::PlayerCarActor;
using VFXTests::BaseVFX;
using VFXTests::PlayingEffects;
using VFXTests::VFXManager;

// Every system of an effect is one draw call, every particle a quad: both stay small on a phone.
constexpr int MaxSystemsPerEffect = 5;
// Held against the live particles of all the effect's systems together, not against each system
// alone.
constexpr int MaxParticlesPerEffect = 40;

// Passing true takes in inactive children as well, so a system that is switched off can't hide its
// particles from the sum.
int AliveParticles(const GameObject& effect) {
    int alive = 0;
    for (const Engine::ParticleSystem* system : effect.GetComponentsInChildren<Engine::ParticleSystem>(true))
        alive += system->particleCount();
    return alive;
}

// The level road and the player's car of the obstacle content, with the game's effects and their manager.
class VFXPrefabsTest : public ObstacleContentTests::ObstaclePrefabsFixture {
protected:
    void SetUp() override {
        ObstaclePrefabsFixture::SetUp();
        VFXPrefabs::RegisterAll();
        manager = &VFXTests::CreateEffectsManager();
    }

    VFXManager* manager = nullptr;
};

TEST_F(VFXPrefabsTest, EveryEffectIsAPrefabAtItsPath) {
    // The order counts here too, as whole vectors are compared.
    EXPECT_EQ(VFXPrefabs::Names(), (std::vector<std::string>{"CarExplosion", "ObstacleBreak", "Sparks", "Confetti", "Dust"}));
    for (const std::string& name : VFXPrefabs::Names()) {
        SCOPED_TRACE(name);
        // One name serves three times: \"Sparks\" is listed by Names, loaded from \"VFX/Sparks\",
        // and must be the instance's own name with nothing appended.
        GameObject* built = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("VFX/" + name));
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->name(), name);
        EXPECT_LE(static_cast<int>(built->GetComponentsInChildren<Engine::ParticleSystem>(true).size()), MaxSystemsPerEffect);
    }
    // An unknown name gives null and a log entry, not some substitute effect.
    EXPECT_EQ(VFXPrefabs::Build("Fireworks", nullptr), nullptr);
    EXPECT_TRUE(log->Contains("No effect named 'Fireworks'"));
}

TEST_F(VFXPrefabsTest, OneShotEffectsBurstWhereTheyArePlayedAndAreBackInTheirPoolSoon) {
    struct Case {
        const char* name;
        float seconds;  // longest life of a particle
    };
    for (const Case c : {Case{VFXPrefabs::CarExplosion, 1.2f}, Case{VFXPrefabs::ObstacleBreak, 0.8f},
                         Case{VFXPrefabs::Sparks, 0.4f}, Case{VFXPrefabs::Confetti, 2.2f}}) {
        SCOPED_TRACE(c.name);
        // Well away from the origin, so an effect that ignored the position would miss the
        // distance check below by a wide margin.
        const Vector3 at{2.0f, 0.0f, 50.0f};
        auto* effect = dynamic_cast<BaseVFX*>(manager->PlayEffect(c.name, at, Quaternion::identity()));
        ASSERT_NE(effect, nullptr);
        RunFrames(1);
        EXPECT_GT(AliveParticles(*effect->gameObject()), 0);
        // Close to where it was played, and no two pieces on one spot (layers alike in all but colour
        // must not move as one).
        std::vector<Vector3> pieces;
        for (const auto* system : effect->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
            for (const Vector3 p : system->ParticlePositions()) {
                EXPECT_LT(Vector3::Distance(p, at), 2.5f);
                for (const Vector3 other : pieces) EXPECT_GT(Vector3::Distance(p, other), 1e-4f);
                pieces.push_back(p);
            }

        // Short bursts: emission is over in a blink, then the particles die out.
        int frames = 1;
        // One frame has already run, hence the start at 1. The cap of 500 frames is 10 seconds,
        // far beyond the longest life in the table.
        while (!effect->CanBeUsed() && frames < 500) {
            RunFrames(1);
            ++frames;
            ASSERT_LE(AliveParticles(*effect->gameObject()), MaxParticlesPerEffect);
            // Frame 7 is at 0.14 seconds and is let off; from frame 8, at 0.16, no system may
            // still be emitting.
            if (frames * 0.02f < 0.15f) continue;
            for (const auto* system : effect->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
                ASSERT_FALSE(system->isEmitting()) << system->gameObject()->name();
        }
        // For Sparks, with 0.4 seconds, the effect must be reusable after about 0.2 to 0.45
        // seconds, or 10 to 22 frames. The lower bound catches particles that die far too early.
        EXPECT_LE(frames * 0.02f, c.seconds + 0.05f);
        EXPECT_GE(frames * 0.02f, c.seconds * 0.5f);
        // Being reusable and being switched off are checked apart: the object may take one more
        // frame to go inactive.
        RunFrames(1);
        EXPECT_FALSE(effect->gameObject()->activeSelf());
    }
}

TEST_F(VFXPrefabsTest, DustTrailsASlowCarAndSettlesOnceItIsFast) {
    PlayerCarActor* car = PlaceCar(20.0f, 0.0f);
    ASSERT_NE(car, nullptr);
    GameObject* dust = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("VFX/Dust"), car->transform());
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetComponentInChildren<BaseVFX>(true), nullptr);
    auto* handler = dust->GetComponent<Tarvo::VFX::ParticlesHandlerByCarSpeed>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->playWhenAbove);
    // Set before the first frame runs, since the handler compares this car's speed with its
    // threshold.
    handler->car = car;
    auto* puffs = dust->GetComponentInChildren<Engine::ParticleSystem>();

    car->EnableCarAcceleration();
    int slowFramesWithDust = 0;
    int fastFrames = 0;
    // Runs on to 40 km/h above the threshold so that both sides of it are seen, or stops after 600
    // frames if the car never gets there.
    for (int frame = 0; frame < 600 && car->SpeedInKmPerHour() < handler->SpeedThreshold + 40.0f; ++frame) {
        RunFrames(1);
        const bool slow = car->SpeedInKmPerHour() < handler->SpeedThreshold;
        // Emission must switch in the same frame as the speed crosses over; a speed exactly at the
        // threshold counts as fast.
        ASSERT_EQ(puffs->isEmitting(), slow);
        if (slow && puffs->particleCount() > 0) ++slowFramesWithDust;
        if (!slow) ++fastFrames;
        ASSERT_LE(puffs->particleCount(), puffs->settings().maxParticles);
    }
    EXPECT_GT(slowFramesWithDust, 5);
    ASSERT_GT(fastFrames, 0);
    // Emission has stopped by now, so the puffs still in the air get 60 frames, 1.2 seconds, to
    // die out.
    RunFrames(60);
    EXPECT_EQ(puffs->particleCount(), 0);
}

TEST_F(VFXPrefabsTest, SoftPropsBreakAndHardObstaclesSparkThroughTheEffectsManager) {
    struct Case {
        const char* kind;
        const char* effect;
    };
    for (const Case c : {Case{"Cone", VFXPrefabs::ObstacleBreak}, Case{"CrateStack", VFXPrefabs::ObstacleBreak},
                         Case{"Barrier", VFXPrefabs::Sparks}, Case{"PopUpWall", VFXPrefabs::Sparks},
                         Case{"Blinker", VFXPrefabs::Sparks}, Case{"Spinner", VFXPrefabs::Sparks},
                         Case{"LevelCrossingGate", VFXPrefabs::Sparks},
                         // The hit is away from the body: the falling blocks, the moving arm.
                         Case{"Dropper", ""}, Case{"Sweeper", ""}}) {
        SCOPED_TRACE(c.kind);
        GameObject* root = Place(c.kind, 100.0f);
        ASSERT_NE(root, nullptr);
        const auto* obstacle = root->GetComponent<Tarvo::Velorun::Obstacle>();
        EXPECT_EQ(obstacle->VFXOnInteraction, c.effect);
        if (*c.effect) {
            // The name on the obstacle must also be one the manager can supply; a matching string
            // alone wouldn't prove that.
            EXPECT_NE(manager->GetEffectInstance(c.effect), nullptr);
        }
    }
    // The message is evaluated only when the expectation fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(VFXPrefabsTest, ACarBreaksAConeThenCrashesIntoABarrierInAnExplosion) {
    GameObject* cone = Place("Cone", 60.0f);
    GameObject* barrier = Place("Barrier", 160.0f);
    PlayerCarActor* car = PlaceCar(20.0f, 0.0f);
    ASSERT_NE(car, nullptr);

    // True means the car got past 65, so the cone at 60 broke without stopping it.
    ASSERT_TRUE(DriveUntilPast(*car, 0.0f, 65.0f));
    const std::vector<BaseVFX*> breaking = PlayingEffects(VFXPrefabs::ObstacleBreak);
    ASSERT_EQ(breaking.size(), 1u);
    // The effect belongs at the obstacle's body, which is a separate object from the root that
    // Place returns.
    const Vector3 conePosition = cone->GetComponent<Tarvo::Velorun::Obstacle>()->obstacleObject->transform()->position();
    EXPECT_TRUE(MathTest::Near(breaking.front()->transform()->position(), conePosition, 1e-4f));

    // False is the wanted result: the barrier at 160 has to end the drive before 170.
    ASSERT_FALSE(DriveUntilPast(*car, 0.0f, 170.0f));
    // Each of the car's volumes that reaches the barrier is a hit of its own.
    const std::vector<BaseVFX*> sparks = PlayingEffects(VFXPrefabs::Sparks);
    ASSERT_FALSE(sparks.empty());
    for (const BaseVFX* spark : sparks)
        EXPECT_TRUE(MathTest::Near(spark->transform()->position(), barrier->transform()->position(), 1e-4f));
    const std::vector<BaseVFX*> explosions = PlayingEffects(VFXPrefabs::CarExplosion);
    // Several hits may each throw sparks, but the car explodes once.
    ASSERT_EQ(explosions.size(), 1u);
    const Vector3 blast = explosions.front()->transform()->position();
    EXPECT_TRUE(MathTest::Near(blast, car->carExplosionVFX->transform()->position(), 0.5f));
    // Ties the blast to the barrier as well: along the road it lies less than one car length from
    // it.
    EXPECT_LT(std::abs(blast.z - barrier->transform()->position().z), car->CarBounds().size().z);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

} // namespace
} // namespace VFXContentTests
