#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace RenderTests {

constexpr int TargetSize = 64;
constexpr Engine::Color ClearColor{0.0f, 0.0f, 1.0f, 1.0f};

// A unit cube with a flat normal per face, wound clockwise seen from outside.
inline std::shared_ptr<Engine::Mesh> MakeCube() {
    using Engine::Vector3;
    auto mesh = std::make_shared<Engine::Mesh>();
    struct Face {
        Vector3 normal, u, v;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const Face& f : faces) {
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        const Vector3 c = f.normal * 0.5f;
        for (Vector3 corner : {c - f.u * 0.5f - f.v * 0.5f, c + f.u * 0.5f - f.v * 0.5f, c + f.u * 0.5f + f.v * 0.5f,
                               c - f.u * 0.5f + f.v * 0.5f}) {
            mesh->vertices.push_back(corner);
            mesh->normals.push_back(f.normal);
        }
        mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Within a few steps of 8-bit rounding, alpha aside.
inline bool Near(Engine::Color a, Engine::Color b) {
    constexpr float tolerance = 3.0f / 255.0f;
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult SameColor(Engine::Color actual, Engine::Color expected) {
    if (Near(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                         << ::testing::PrintToString(expected);
}

// One hidden window for the whole test run: closing the last GL window unloads the Mesa driver, which
// leaves its start-up allocations behind each time. It is closed after the last test, so the driver's
// threads are gone before the leak checker looks at the process.
class SharedGlWindowEnvironment : public ::testing::Environment {
public:
    Engine::Window* Window() {
        if (!window) window = Engine::Window::Open({"render test", TargetSize, TargetSize, true});
        return window.get();
    }
    void TearDown() override { window.reset(); }

private:
    std::unique_ptr<Engine::Window> window;
};

// The test framework owns the environment.
inline SharedGlWindowEnvironment* const sharedGlWindowEnvironment =
    static_cast<SharedGlWindowEnvironment*>(::testing::AddGlobalTestEnvironment(new SharedGlWindowEnvironment));

inline Engine::Window* SharedGlWindow() { return sharedGlWindowEnvironment->Window(); }

// A GL context, a renderer, a 64 x 64 target and a camera at the origin looking along +z that clears
// to blue; a white light shines the same way.
class RenderScene : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        ASSERT_TRUE(SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        renderer = std::make_unique<Engine::Renderer>();
        target = std::make_unique<Engine::RenderTexture>(TargetSize, TargetSize);
        ASSERT_TRUE(target->Create());
        Engine::RenderSettings::Reset();
        Engine::RenderSettings::SetAmbientLight({0.1f, 0.1f, 0.1f, 1.0f});
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetTargetTexture(target.get());
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(ClearColor);
        camera->SetFarClipPlane(100.0f);
        light = Engine::GameObject::Create("Light")->AddComponent<Engine::Light>();
        cube = MakeCube();
    }

    void TearDown() override {
        loop.reset();
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        renderer.reset();
        Engine::RenderSettings::Reset();
        HeadlessEngine::TearDown();
    }

    Engine::MeshRenderer* AddCube(Engine::Vector3 position, Engine::Color color, int layer = 0, float size = 1.0f) {
        auto material = std::make_shared<Engine::Material>();
        material->SetColor(color);
        return AddCube(position, material, layer, size);
    }

    Engine::MeshRenderer* AddCube(Engine::Vector3 position, std::shared_ptr<Engine::Material> material, int layer = 0,
                                  float size = 1.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("Cube");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(Engine::Vector3::one() * size);
        object->SetLayer(layer);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(cube);
        auto* meshRenderer = object->AddComponent<Engine::MeshRenderer>();
        meshRenderer->SetSharedMaterial(std::move(material));
        return meshRenderer;
    }

    // Renders a frame and reads the target back.
    std::unique_ptr<Engine::Texture2D> Draw() {
        renderer->Render();
        Engine::RenderTexture::SetActive(target.get());
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, TargetSize, TargetSize);
        Engine::RenderTexture::SetActive(nullptr);
        return image;
    }

    Engine::Color CentrePixel() { return Draw()->GetPixel(TargetSize / 2, TargetSize / 2); }

    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::RenderTexture> target;
    Engine::Camera* camera = nullptr;
    Engine::Light* light = nullptr;
    std::shared_ptr<Engine::Mesh> cube;
};

} // namespace RenderTests
