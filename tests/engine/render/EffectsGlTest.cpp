/*
 * Draws particles and trails through the RenderScene fixture and compares single pixels and the
 * renderer's counters with what was set up. Each effect gets one fixed colour and no random
 * spread, so a pixel has one right value. Frames have to run before the draw, because the
 * particles and the trail's points come from the simulation.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderScene.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::EffectBlendMode;
using Engine::ParticleSystem;
using Engine::Vector3;

class Effects : public RenderScene {
protected:
    // Both ends of each range are equal and the speed is zero, so the whole burst stays at the
    // given position with one size and colour. Automatic play is off so that Play starts with
    // these settings, and the one frame lets the burst appear.
    ParticleSystem* AddParticles(Vector3 position, Color color, EffectBlendMode blend, int count) {
        auto* system = Engine::GameObject::Create("Particles")->AddComponent<ParticleSystem>();
        system->transform()->SetPosition(position);
        system->SetBlendMode(blend);
        auto& s = system->settings();
        s.playOnAwake = false;
        s.rateOverTime = 0.0f;
        s.startSpeed = {0.0f, 0.0f};
        s.startSize = {2.0f, 2.0f};
        s.startLifetime = {5.0f, 5.0f};
        s.startColorA = s.startColorB = color;
        s.bursts = {{0.0f, count}};
        system->Play();
        RunFrames(1);
        return system;
    }
};

TEST_F(Effects, AParticleSystemDrawsItsColourInOneDrawWhateverItsParticleCount) {
    constexpr Color Orange{1.0f, 0.5f, 0.0f, 1.0f};
    AddParticles({0, 0, 3}, Orange, EffectBlendMode::Alpha, 6);
    const auto image = Draw();
    EXPECT_TRUE(SameColor(image->GetPixel(32, 32), Orange));
    EXPECT_TRUE(SameColor(image->GetPixel(0, 0), ClearColor));
    EXPECT_EQ(renderer->drawCalls(), 1);
    // Six particles of two triangles each, all in the one draw.
    EXPECT_EQ(renderer->triangles(), 12);
}

TEST_F(Effects, AdditiveParticlesAddToWhatIsBehindThem) {
    AddParticles({0, 0, 3}, {0.0f, 0.6f, 0.0f, 1.0f}, EffectBlendMode::Additive, 1);
    // The particle has no blue, so the full blue here comes from what was drawn behind it.
    EXPECT_TRUE(SameColor(CentrePixel(), Color(0.0f, 0.6f, 1.0f, 1.0f)));
}

TEST_F(Effects, ParticlesBehindAnOpaqueMeshAreHidden) {
    AddCube({0, 0, 3}, Color(0.5f, 0.25f, 0.1f, 1.0f));
    // At z = 6 the particle is farther away than the cube at z = 3, so the depth test has to hide
    // it.
    AddParticles({0, 0, 6}, Color::red(), EffectBlendMode::Alpha, 1);
    EXPECT_FALSE(SameColor(CentrePixel(), Color::red()));
}

TEST_F(Effects, ATrailDrawsItsColourAlongThePathOfItsObject) {
    constexpr Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
    auto* trail = Engine::GameObject::Create("Trail")->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(5.0f);
    trail->SetMinVertexDistance(0.1f);
    trail->SetColorGradient(Engine::Gradient::Blend(Yellow, Yellow));
    // Steps of 0.5 exceed the minimum vertex distance of 0.1, and the path crosses x = 0, the
    // middle of the image. The pixel at (32, 2) lies well off that line.
    for (float x = -2.0f; x <= 2.0f; x += 0.5f) {
        trail->transform()->SetPosition({x, 0.0f, 4.0f});
        RunFrames(1);
    }
    const auto image = Draw();
    EXPECT_TRUE(SameColor(image->GetPixel(32, 32), Yellow));
    EXPECT_TRUE(SameColor(image->GetPixel(32, 2), ClearColor));
    EXPECT_EQ(renderer->drawCalls(), 1);
}

} // namespace
} // namespace RenderTests
