/*
 * Plays four effects through the effects manager in a rendered scene and counts the pixels that
 * differ from the clear colour: some must while the effect runs, none once it is over. Set-up
 * creates the update layers and registers the prefabs before it makes the manager, and tear-down
 * resets the singletons after the scene has gone.
 */
#include "content/vfx/VFXPrefabs.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/src/vfx/VFXTestSupport.h"

#include "src/core/SingletonRegistry.h"

#include "engine/math/Quaternion.h"

namespace VFXContentTests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::Velorun::Content::VFXPrefabs;

class VFXPrefabsGlTest : public RenderTests::RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        VFXPrefabs::RegisterAll();
        manager = &VFXTests::CreateEffectsManager();
    }
    void TearDown() override {
        RenderScene::TearDown();
        Tarvo::SingletonRegistry::ResetAllForTests();
    }

    // Compares with the clear colour by tolerance, so slight rounding in the target isn't taken
    // for a particle.
    int PixelsOffBackground() {
        const auto image = Draw();
        int off = 0;
        for (int y = 0; y < RenderTests::TargetSize; ++y)
            for (int x = 0; x < RenderTests::TargetSize; ++x)
                if (!RenderTests::Near(image->GetPixel(x, y), RenderTests::ClearColor)) ++off;
        return off;
    }

    Tarvo::VFX::VFXManager* manager = nullptr;
};

TEST_F(VFXPrefabsGlTest, AnEffectShowsInFrontOfTheCameraAndLeavesNothingBehind) {
    for (const char* name : {VFXPrefabs::CarExplosion, VFXPrefabs::ObstacleBreak, VFXPrefabs::Sparks, VFXPrefabs::Confetti}) {
        SCOPED_TRACE(name);
        auto* effect = dynamic_cast<Tarvo::VFX::BaseVFX*>(manager->PlayEffect(name, {0.0f, -0.5f, 6.0f}, Quaternion::identity()));
        ASSERT_NE(effect, nullptr);
        RunFrames(3);
        // A few per cent of the frame at least, and never all of it.
        const int shown = PixelsOffBackground();
        EXPECT_GT(shown, 40);
        EXPECT_LT(shown, RenderTests::TargetSize * RenderTests::TargetSize * 3 / 4);
        // Gives up after 300 frames, so an effect that never finishes can't hang the test. The
        // extra frame lets a finished effect be put away before the last count.
        for (int frame = 0; frame < 300 && !effect->CanBeUsed(); ++frame) RunFrames(1);
        RunFrames(1);
        EXPECT_EQ(PixelsOffBackground(), 0);
    }
}

} // namespace
} // namespace VFXContentTests
