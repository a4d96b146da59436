/*
 * Assembles a preview stage from parts hung under one stage object: a camera, a light, floor
 * shadows and car slots. Positions are in stage space with the floor at height zero. Camera and
 * light share one yaw and pitch convention and look back along the direction it gives. The layer
 * passed for camera, light and shadow has to be the same, or the shadow drops out of the picture.
 */
#include "content/render_scenes/PreviewStudio.h"

#include "content/cars/CarChassis.h"
#include "src/cars/CarVisualConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>
#include <memory>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float FieldOfView = 30.0f;
// Far enough for the stage, too short to reach another stage or a stacked copy of this one.
constexpr float FarClip = 25.0f;
// The key light comes from above, a little right of the car's front.
constexpr float LightYaw = 25.0f;
constexpr float LightPitch = 50.0f;

GameObject* Child(GameObject* parent, const char* name, Vector3 localPosition) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

Engine::LayerMask Only(int layer) { return Engine::LayerMask(1u << static_cast<unsigned>(layer)); }

// Unit vector toward yaw degrees right of +z and pitch degrees above the floor.
Vector3 Direction(float yaw, float pitch) {
    // The pitch's cosine shrinks the horizontal part, which keeps the length at one. Yaw 25 and
    // pitch 50 give about (0.27, 0.77, 0.58).
    const float y = yaw * Engine::Mathf::Deg2Rad, p = pitch * Engine::Mathf::Deg2Rad;
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

// A flat disc of one unit across, dark in the middle and fading out to the rim through its vertex alpha.
std::shared_ptr<Engine::Mesh> ShadowMesh() {
    constexpr int segments = 32;
    // Pairs of radius and alpha. The radius is halved below, so the rings lie at 0.3 and 0.5, and
    // alpha falls from 0.85 to 0 between them.
    constexpr std::array<std::pair<float, float>, 2> rings{{{0.6f, 0.85f}, {1.0f, 0.0f}}};
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices.push_back(Vector3::zero());
    mesh->colors.push_back({1.0f, 1.0f, 1.0f, 1.0f});
    for (const auto& [radius, alpha] : rings) {
        for (int i = 0; i < segments; ++i) {
            const float angle = static_cast<float>(i) / segments * 2.0f * Engine::Mathf::PI;
            mesh->vertices.push_back({std::cos(angle) * radius * 0.5f, 0.0f, std::sin(angle) * radius * 0.5f});
            mesh->colors.push_back({1.0f, 1.0f, 1.0f, alpha});
        }
    }
    // Vertex 0 is the centre, ring 0 takes 1 to 32 and ring 1 takes 33 to 64. The modulo closes
    // the disc: ring(0, 32) is vertex 1 again, not 33, which belongs to the outer ring.
    const auto ring = [](int r, int i) { return static_cast<uint32_t>(1 + r * segments + (i % segments)); };
    // Clockwise seen from above.
    for (int i = 0; i < segments; ++i) {
        mesh->triangles.insert(mesh->triangles.end(), {0u, ring(0, i + 1), ring(0, i)});
        mesh->triangles.insert(mesh->triangles.end(), {ring(0, i), ring(0, i + 1), ring(1, i + 1)});
        mesh->triangles.insert(mesh->triangles.end(), {ring(0, i), ring(1, i + 1), ring(1, i)});
    }
    mesh->normals.assign(mesh->vertices.size(), Vector3::up());
    return mesh;
}

const std::shared_ptr<Engine::Material>& ShadowMaterial() {
    // Built on the first call and handed to every shadow, so a change to it shows on all of them.
    static const std::shared_ptr<Engine::Material> material = [] {
        auto shadow = std::make_shared<Engine::Material>();
        shadow->SetColor({0.04f, 0.05f, 0.08f, 0.7f});
        shadow->SetUnlit(true);
        shadow->SetTransparent(true);
        return shadow;
    }();
    return material;
}

} // namespace

float PreviewStudio::CarPivotHeight() {
    const CarChassisSpec chassis{};
    // A wheel's centre sits wheelMountHeight above the pivot and has to be wheelRadius above the
    // floor. With a radius of 0.35 and a mount height of 0.1, say, the pivot goes to 0.25.
    return chassis.wheelRadius - chassis.wheelMountHeight;
}

Engine::Camera* PreviewStudio::AddCamera(GameObject* stage, int layer, Vector3 target, float yaw, float pitch, float distance) {
    // Yaw 40, pitch 16 and distance 10 put the camera about 6.2 along +x, 2.8 up and 7.4 along +z
    // from the target. Keep pitch short of 90, where the view runs parallel to the up axis.
    GameObject* object = Child(stage, "Camera", target + Direction(yaw, pitch) * distance);
    object->transform()->SetLocalRotation(Engine::Quaternion::LookRotation(Direction(yaw, pitch) * -1.0f));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Backdrop);
    camera->SetCullingMask(Only(layer));
    camera->SetFieldOfView(FieldOfView);
    camera->SetFarClipPlane(FarClip);
    return camera;
}

Engine::Light* PreviewStudio::AddLight(GameObject* stage, int layer) {
    GameObject* object = Child(stage, "Light", Vector3::zero());
    object->transform()->SetLocalRotation(Engine::Quaternion::LookRotation(Direction(LightYaw, LightPitch) * -1.0f));
    auto* light = object->AddComponent<Engine::Light>();
    light->SetColor({1.0f, 0.97f, 0.92f, 1.0f});
    light->SetCullingMask(Only(layer));
    return light;
}

GameObject* PreviewStudio::AddFakeShadow(GameObject* stage, int layer, Vector3 floorPosition, float width, float length) {
    // Just above the floor, under the shadow a car body brings.
    GameObject* shadow = Child(stage, "FakeShadow", floorPosition + Vector3::up() * 0.005f);
    // The disc is one unit across, so the scale is the size itself: width 2.7 and length 5.2 reach
    // 1.35 and 2.6 from the middle.
    shadow->transform()->SetLocalScale({width, 1.0f, length});
    shadow->SetLayer(layer);
    static const std::shared_ptr<Engine::Mesh> mesh = ShadowMesh();
    shadow->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    shadow->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(ShadowMaterial());
    return shadow;
}

CarVisualConfigurator* PreviewStudio::AddCarSlot(GameObject* stage, const char* name, Vector3 floorPosition, float yaw) {
    GameObject* car = Child(stage, name, floorPosition + Vector3::up() * CarPivotHeight());
    car->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    auto* configurator = car->AddComponent<CarVisualConfigurator>();
    configurator->visualOnly = true;
    const CarChassisSpec chassis{};
    // Side is -1 for left and 1 for right, end is 1 for front and -1 for back. The mounts are
    // children of the car, so they turn with its yaw.
    const auto mount = [&](float side, float end) {
        return Child(car, "WheelModel", {side * chassis.halfTrack, chassis.wheelMountHeight, end * chassis.halfWheelbase});
    };
    configurator->tireForwardLeft = mount(-1.0f, 1.0f);
    configurator->tireForwardRight = mount(1.0f, 1.0f);
    configurator->tireBackLeft = mount(-1.0f, -1.0f);
    configurator->tireBackRight = mount(1.0f, -1.0f);
    return configurator;
}

} // namespace Tarvo::Velorun::Content
