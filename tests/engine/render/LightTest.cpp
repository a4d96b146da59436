/*
 * Checks which light Light::ForLayer picks for a layer from the lights alive in the world. Each
 * test makes its lights, some with their own culling masks, and asks for single layers: the light
 * must be on and its mask must hold the layer, the mask with fewer layers wins, and a tie goes to
 * the light made first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Engine::LayerMask;
using Engine::Light;

class LightForLayer : public TestSupport::HeadlessEngine {
protected:
    Light* AddLight(const char* name, LayerMask mask) {
        Light* light = Engine::GameObject::Create(name)->AddComponent<Light>();
        light->SetCullingMask(mask);
        return light;
    }
};

TEST_F(LightForLayer, TheNarrowestLightReachingTheLayerWinsWhateverTheOrder) {
    constexpr int Stage = 10;
    for (bool sunFirst : {true, false}) {
        Light* sun = sunFirst ? AddLight("Sun", LayerMask::Everything()) : nullptr;
        Light* stage = AddLight("Stage", LayerMask(1u << Stage));
        if (!sunFirst) sun = AddLight("Sun", LayerMask::Everything());
        EXPECT_EQ(Light::ForLayer(Stage), stage) << sunFirst;
        EXPECT_EQ(Light::ForLayer(0), sun) << sunFirst;
        EXPECT_EQ(Light::ForLayer(Stage + 1), sun) << sunFirst;
        // Both lights go before the second pass, or the old pair would compete with the new one.
        Engine::DestroyImmediate(sun->gameObject());
        Engine::DestroyImmediate(stage->gameObject());
    }
}

TEST_F(LightForLayer, AnOffLightOrAMaskWithoutTheLayerReachesNothing) {
    // The masks cover layers 1 and 2, and layers 0 and 1. Both have two layers, so on layer 1
    // neither is narrower.
    Light* first = AddLight("First", LayerMask(0b110u));
    Light* second = AddLight("Second", LayerMask(0b011u));
    EXPECT_EQ(Light::ForLayer(1), first) << "a tie goes to the first made";
    EXPECT_EQ(Light::ForLayer(0), second);
    EXPECT_EQ(Light::ForLayer(3), nullptr);
    first->SetEnabled(false);
    EXPECT_EQ(Light::ForLayer(1), second);
    EXPECT_EQ(Light::ForLayer(2), nullptr);
    // Switching off the whole object counts the same as disabling the light.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Light::ForLayer(1), nullptr);
}

TEST_F(LightForLayer, ALightReachesEveryLayerUnlessToldOtherwise) {
    Light* light = Engine::GameObject::Create("Sun")->AddComponent<Light>();
    EXPECT_EQ(light->cullingMask().value, LayerMask::Everything().value);
    for (int layer : {0, 15, 31}) EXPECT_EQ(Light::ForLayer(layer), light) << layer;
}

} // namespace
