#pragma once

#include "content/cars/CarBodies.h"
#include "src/cars/CarBody.h"
#include "src/cars/CarSkinMaterial.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/progression/PlayerProfile.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <functional>
#include <memory>
#include <string>

namespace RenderSceneTests {

using Tarvo::Velorun::CarVisualConfigurator;

// Render scene tests that dress cars from the shipped catalogue: the car bodies, wheels and neons are
// registered and a new player profile is loaded.
class PreviewCarFixture : public RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
        Tarvo::Velorun::PlayerProfile::CreateNew();
    }

    static std::string BodyName(const CarVisualConfigurator& car) { return car.carBody ? car.carBody->name() : "none"; }

    // The material a skin puts on the paint slot of the first detail level.
    static std::shared_ptr<Engine::Material> Paint(const CarVisualConfigurator& car) {
        const auto* body = car.carBody->GetComponent<Tarvo::Velorun::CarBody>();
        return body->CarBodyLODs->GetChild(0)->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true).at(1)->sharedMaterial();
    }

    static std::shared_ptr<Engine::Material> SkinMaterial(const std::string& path) {
        return Engine::Resources::Load<Tarvo::Velorun::CarSkinMaterial>(path)->Material();
    }

    // True when every live object from the root down passes the check.
    static bool AllBelow(const Engine::GameObject& root, const std::function<bool(const Engine::GameObject&)>& check) {
        if (!root.IsAlive()) return true;
        if (!check(root)) return false;
        for (int i = 0; i < root.transform()->childCount(); ++i)
            if (!AllBelow(*root.transform()->GetChild(i)->gameObject(), check)) return false;
        return true;
    }
};

} // namespace RenderSceneTests
