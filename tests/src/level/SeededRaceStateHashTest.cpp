#include "content/scenes/MainScene.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/cars/CarActor.h"
#include "tests/src/level/RaceFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// FNV-1a over the exact bits of the floats folded in.
class StateHash {
public:
    void Add(float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (bits >> shift) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    void Add(const Engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Engine::Quaternion& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    uint64_t value() const { return hash; }

private:
    uint64_t hash = 14695981039346656037ull;
};

// Raced bare, or on the main scene's camera rig, whose follow camera takes over from the start pose early
// in the race. The camera only reads the cars, so the race it follows must be the same race, bit for bit.
class SeededRaceStateHash : public RaceTests::RaceFixture, public ::testing::WithParamInterface<bool> {};

// A repeat in the same process cannot tell two builds apart; a stored hash of every car body after every
// fixed step can: it changes when optimisation, sanitizers, fused multiply-adds or a read of uninitialised
// memory change a single bit of the simulation. It must hold on the checked build and on Release alike.
//
// A deliberate change to how cars move (physics, car or bot tuning, the autopilot, this level) changes the
// hash too. Then run the shipped-level race reports, check that the races still look right (every car
// finishes, crashes and respawns as before or better), and put the new value from the failure message here.
TEST_P(SeededRaceStateHash, TheFirstSecondsOfASeededRaceMatchTheStoredHash) {
    constexpr uint64_t expected = 0x7e7e0c4cbea4ed9eull;
    // One second on the grid, then four of racing, one fixed step per frame.
    constexpr int steps = 250;
    const bool followedByTheCamera = GetParam();
    if (followedByTheCamera) Tarvo::Velorun::Content::MainScene::BuildStage();
    std::string error;
    session = Tarvo::Velorun::RaceSession::Begin({.level = "Railway_1", .seed = 5}, &finger, error);
    ASSERT_NE(session, nullptr) << error;
    std::vector<float> gridDistances;
    for (const Tarvo::Velorun::CarActor* car : session->Cars()) gridDistances.push_back(car->DistanceFromStart());
    StateHash hash;
    for (int step = 0; step < steps; ++step) {
        RunFrames(1);
        for (Tarvo::Velorun::CarActor* car : session->Cars()) {
            const Engine::Rigidbody* body = car->Rigidbody();
            ASSERT_NE(body, nullptr) << car->gameObject()->name();
            hash.Add(body->position());
            hash.Add(body->rotation());
            hash.Add(body->velocity());
            hash.Add(body->angularVelocity());
        }
    }
    ASSERT_TRUE(session->IsStarted());
    ASSERT_FALSE(session->IsOver()) << session->Report().failure;
    // The hash covers cars under way, not only cars settling on the grid.
    for (size_t i = 0; i < session->Cars().size(); ++i)
        EXPECT_GT(session->Cars()[i]->DistanceFromStart(), gridDistances[i] + 20.0f) << session->Cars()[i]->gameObject()->name();
    if (followedByTheCamera) {
        const Engine::Camera* camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const auto* animator = camera->gameObject()->GetComponent<Tarvo::Velorun::CameraAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(dynamic_cast<Tarvo::Velorun::FollowCarCameraBehaviour*>(animator->CurrentCameraBehaviour()), nullptr)
            << "the follow camera should have taken over within the hashed steps";
    }
    EXPECT_EQ(hash.value(), expected) << std::hex << std::showbase << hash.value();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheFollowCamera, SeededRaceStateHash, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("FollowedByTheCamera") : std::string("NoCamera");
                         });

} // namespace
