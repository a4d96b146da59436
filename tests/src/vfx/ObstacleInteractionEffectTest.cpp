/*
 * Assembles one obstacle per case, interacts with it twice and counts the burst effects still
 * playing. The cases share one effects manager, so each must run its effects out before the next
 * begins.
 */
#include "tests/src/obstacles/ObstacleAssemblyFixture.h"
#include "tests/src/vfx/VFXTestSupport.h"

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace VFXTests {
namespace {

using ObstacleTests::AssembledObstacle;
using ObstacleTests::Obstacle;

class ObstacleInteractionEffectTest : public ObstacleTests::ObstacleAssemblyFixture {
protected:
    void SetUp() override {
        // CreateEffectsManager takes its updater from the update layers, so the base set-up has to
        // come first.
        ObstacleAssemblyFixture::SetUp();
        RegisterTestEffects();
        CreateEffectsManager();
    }
};

TEST_F(ObstacleInteractionEffectTest, EveryAcceptedInteractionPlaysTheNamedEffectAtTheBody) {
    struct Case {
        const char* effect;
        bool oneTime;
        size_t playing;  // after two interactions
    };
    // A repeatable obstacle plays two bursts, a one-time obstacle refuses the second interaction
    // and plays one, and an empty name plays none.
    for (const Case c : {Case{TestBurst, false, 2}, Case{TestBurst, true, 1}, Case{"", false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.effect << " one-time " << c.oneTime);
        AssembledObstacle a = Assemble({.configure = [&](Obstacle& o) {
            o.VFXOnInteraction = c.effect;
            o.oneTimeInteraction = c.oneTime;
        }});
        // Turned so that an effect left at the identity rotation would fail the rotation check.
        a.root->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
        a.obstacle->Interact(true);
        a.obstacle->Interact(true);
        const std::vector<BaseVFX*> playing = PlayingEffects(TestBurst);
        ASSERT_EQ(playing.size(), c.playing);
        for (const BaseVFX* effect : playing) {
            EXPECT_TRUE(MathTest::Near(effect->transform()->position(), a.body->transform()->position(), 1e-4f));
            EXPECT_TRUE(MathTest::SameRotation(effect->transform()->rotation(), a.body->transform()->rotation()));
        }
        // Let this case's effects finish before the next one counts.
        RunFrames(static_cast<int>(TestBurstLifetime / 0.02f) + 2);
        // 0.3 s at 0.02 s a frame is about 15 frames, plus two to spare; a leftover would inflate
        // the next count.
        ASSERT_TRUE(PlayingEffects(TestBurst).empty());
    }
    // An obstacle without an effect asks for none.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

} // namespace
} // namespace VFXTests
