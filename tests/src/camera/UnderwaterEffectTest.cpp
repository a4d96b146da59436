/*
 * Moves a tagged main camera above and below a water object and checks the global fog settings
 * after one frame at each height. The same effect runs through all heights in sequence, so the
 * last case also proves that the earlier fog was undone.
 */
#include "src/camera/Underwater_effect.h"

#include "tests/support/HeadlessEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::RenderSettings;
using Tarvo::Velorun::Underwater_effect;

class UnderwaterEffectTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        frameDelta = 0.02f;
        HeadlessEngine::SetUp();
        RenderSettings::Reset();
        // These values are set before the effect exists; they are what the case above the surface
        // expects back.
        RenderSettings::SetFog(false);
        RenderSettings::SetFogColor({1, 1, 1, 1});
        RenderSettings::SetFogEndDistance(200.0f);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        effect = Engine::GameObject::Create("Water")->AddComponent<Underwater_effect>();
        effect->UnderwaterFogColor = {0, 0, 1, 1};
        effect->FogEnd = 20.0f;
        RunFrames(1);
    }
    void TearDown() override {
        HeadlessEngine::TearDown();
        // The render settings are global and would otherwise carry over into later tests.
        RenderSettings::Reset();
    }
    void CameraAt(float y) {
        camera->transform()->SetPosition({0, y, 0});
        RunFrames(1);
    }
    Engine::Camera* camera = nullptr;
    Underwater_effect* effect = nullptr;
};

TEST_F(UnderwaterEffectTest, FogDeepensBelowTheSurfaceAndIsRestoredAbove) {
    struct Case {
        float y;
        bool fog;
        float blue, red, end;
    };
    // At 5 below, red is halfway from 1 to 0, while the end distance has covered 75 of the 180
    // units from 200 to 20, so the two do not change at one rate. Blue is 1 in both colours and
    // never moves.
    for (const Case& c : {Case{-5.0f, true, 1.0f, 0.5f, 125.0f}, Case{-30.0f, true, 1.0f, 0.0f, 20.0f},
                          Case{5.0f, false, 1.0f, 1.0f, 200.0f}}) {
        SCOPED_TRACE(c.y);
        CameraAt(c.y);
        EXPECT_EQ(RenderSettings::fog(), c.fog);
        EXPECT_NEAR(RenderSettings::fogColor().r, c.red, 1e-4f);
        EXPECT_NEAR(RenderSettings::fogColor().b, c.blue, 1e-4f);
        EXPECT_NEAR(RenderSettings::fogEndDistance(), c.end, 1e-3f);
    }
}

} // namespace
