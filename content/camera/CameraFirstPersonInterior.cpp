#include "content/camera/CameraFirstPersonInterior.h"

#include "content/meshes/PrimitiveMeshes.h"
#include "src/camera/CameraFirstPersonModeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::Content {
namespace {

constexpr Engine::Color DashboardColor{0.13f, 0.13f, 0.15f, 1.0f};
constexpr Engine::Color TrimColor{0.32f, 0.33f, 0.36f, 1.0f};
constexpr Engine::Color WheelColor{0.05f, 0.05f, 0.06f, 1.0f};

Engine::GameObject* AddPart(Engine::Transform* parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                            Engine::Color color, Engine::Vector3 position, Engine::Vector3 scale,
                            Engine::Vector3 euler = Engine::Vector3::zero()) {
    Engine::GameObject* part = Engine::GameObject::Create(name);
    part->transform()->SetParent(parent, false);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalEulerAngles(euler);
    part->transform()->SetLocalScale(scale);
    part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(color);
    part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return part;
}

Engine::GameObject* AddEmpty(Engine::Transform* parent, const std::string& name, Engine::Vector3 position,
                             Engine::Vector3 euler = Engine::Vector3::zero()) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles(euler);
    return object;
}

} // namespace

CameraFirstPersonModeHandler* CameraFirstPersonInterior::Create(Engine::Camera& camera) {
    Engine::GameObject* root = Engine::GameObject::Create(ObjectName);
    root->transform()->SetParent(camera.transform(), false);
    root->SetActive(false);

    // Everything sits past the camera's near plane, below the line of sight.
    Engine::Transform* pivot = AddEmpty(root->transform(), "CarInnerRotatePivot", Engine::Vector3::zero())->transform();
    const std::shared_ptr<Engine::Mesh> box = PrimitiveMeshes::Box();
    AddPart(pivot, "Dashboard", box, DashboardColor, {0.0f, -0.42f, 0.85f}, {1.5f, 0.22f, 0.45f});
    AddPart(pivot, "DashboardTop", box, TrimColor, {0.0f, -0.3f, 1.02f}, {1.5f, 0.03f, 0.12f});
    AddPart(pivot, "Bonnet", box, TrimColor, {0.0f, -0.5f, 1.7f}, {1.6f, 0.08f, 1.2f}, {4.0f, 0.0f, 0.0f});
    Engine::Transform* wheel =
        AddEmpty(pivot, "SteeringWheel", {-0.36f, -0.38f, 0.62f}, {-20.0f, 0.0f, 0.0f})->transform();
    // The rim's round side faces the driver; the wheel turns about its own forward axis.
    AddPart(wheel, "Rim", PrimitiveMeshes::Cylinder(12), WheelColor, Engine::Vector3::zero(), {0.36f, 0.03f, 0.36f},
            {90.0f, 0.0f, 0.0f});

    auto* handler = root->AddComponent<CameraFirstPersonModeHandler>();
    handler->carInnerRotatePivot = pivot;
    handler->parentCam = camera.transform();
    handler->steeringWheel = wheel;
    return handler;
}

} // namespace Tarvo::Velorun::Content
