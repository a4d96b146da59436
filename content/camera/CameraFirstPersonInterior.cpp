/*
 * Builds a simple car interior from primitive meshes and attaches it to a camera. The root hangs
 * under the camera and carries the handler; a pivot below it holds the dashboard, bonnet and
 * steering wheel, so they can be turned together. The handler is given the pivot, the camera's
 * transform and the wheel.
 */
#include "content/camera/CameraFirstPersonInterior.h"

#include "content/meshes/MeshParts.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "src/camera/CameraFirstPersonModeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::Content {
namespace {

using MeshParts::AddEmpty;
using MeshParts::AddPart;

constexpr Engine::Color DashboardColor{0.13f, 0.13f, 0.15f, 1.0f};
constexpr Engine::Color TrimColor{0.32f, 0.33f, 0.36f, 1.0f};
constexpr Engine::Color WheelColor{0.05f, 0.05f, 0.06f, 1.0f};

} // namespace

CameraFirstPersonModeHandler* CameraFirstPersonInterior::Create(Engine::Camera& camera) {
    Engine::GameObject* root = Engine::GameObject::Create(ObjectName);
    root->transform()->SetParent(camera.transform(), false);
    // Create does not switch the root on again, so the interior stays hidden until something
    // activates it.
    root->SetActive(false);

    // Everything sits past the camera's near plane, below the line of sight.
    Engine::Transform* pivot = AddEmpty(root->transform(), "CarInnerRotatePivot", Engine::Vector3::zero())->transform();
    const std::shared_ptr<Engine::Mesh> box = PrimitiveMeshes::Box();
    AddPart(pivot, "Dashboard", box, DashboardColor, {0.0f, -0.42f, 0.85f}, {1.5f, 0.22f, 0.45f});
    AddPart(pivot, "DashboardTop", box, TrimColor, {0.0f, -0.3f, 1.02f}, {1.5f, 0.03f, 0.12f});
    AddPart(pivot, "Bonnet", box, TrimColor, {0.0f, -0.5f, 1.7f}, {1.6f, 0.08f, 1.2f}, {4.0f, 0.0f, 0.0f});
    // An empty node carries the position and tilt, while the rim below it has its own scale and
    // quarter turn. Turning the node therefore leaves the rim's shape settings alone.
    Engine::Transform* wheel =
        AddEmpty(pivot, "SteeringWheel", {-0.36f, -0.38f, 0.62f}, {-20.0f, 0.0f, 0.0f})->transform();
    // The rim's round side faces the driver; the wheel turns about its own forward axis.
    AddPart(wheel, "Rim", PrimitiveMeshes::Cylinder(12), WheelColor, Engine::Vector3::zero(), {0.36f, 0.03f, 0.36f},
            {90.0f, 0.0f, 0.0f});

    // These references are set only after AddComponent returns, while the root is still inactive.
    auto* handler = root->AddComponent<CameraFirstPersonModeHandler>();
    handler->carInnerRotatePivot = pivot;
    handler->parentCam = camera.transform();
    handler->steeringWheel = wheel;
    return handler;
}

} // namespace Tarvo::Velorun::Content
