/*
 * Assembles the pieces that obstacle prefabs are made of. Shapes and triggers each get their own
 * child object, made by Child, so they can be placed and sized without affecting the parent.
 * Meshes and the named materials are created on first use and then shared, so a change to one of
 * them shows on all its users.
 */
#include "content/obstacles/ObstacleParts.h"

#include "content/meshes/PrimitiveMeshes.h"

#include "src/level/GameLayers.h"
#include "src/level/Tags.h"
#include "src/obstacles/Obstacle.h"
#include "src/obstacles/ObstacleTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::Velorun {

using Engine::GameObject;
using Engine::Vector3;

GameObject* ObstacleParts::Child(GameObject* parent, const std::string& name, Vector3 localPosition) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

GameObject* ObstacleParts::AddShape(GameObject* parent, Shape shape, Vector3 localCenter, Vector3 size,
                                    const std::shared_ptr<Engine::Material>& material) {
    GameObject* visual = Child(parent, "Mesh", localCenter);
    // The meshes are one unit across, so the scale is also the final size.
    visual->transform()->SetLocalScale(size);
    visual->AddComponent<Engine::MeshFilter>()->SetSharedMesh(MeshOf(shape));
    visual->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return visual;
}

void ObstacleParts::AddStripedBar(GameObject* parent, Vector3 localCenter, Vector3 size, int stripes,
                                  const std::shared_ptr<Engine::Material>& first,
                                  const std::shared_ptr<Engine::Material>& second) {
    // Stripes fill the bar exactly: a bar 2.0 wide with 6 stripes gets boxes 0.333 wide, the first
    // centred 0.833 towards -x from the middle. An odd count puts the first colour at both ends,
    // and a count of zero draws nothing.
    const float stripe = size.x / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = localCenter.x - size.x * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        AddShape(parent, Shape::Box, {x, localCenter.y, localCenter.z}, {stripe, size.y, size.z}, i % 2 == 0 ? first : second);
    }
}

ObstacleTrigger* ObstacleParts::AddTrigger(GameObject* parent, const std::string& name, Obstacle* obstacle,
                                           EObstacleTriggerEventType type, Vector3 localCenter, Vector3 size, bool wall) {
    GameObject* object = Child(parent, name, localCenter);
    object->SetLayer(GameLayers::ObstacleTrigger);
    // The tag is independent of the event type: a soft prop's hit box also uses Interaction but
    // passes false here.
    if (wall) object->SetTag(Tags::Wall);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* trigger = object->AddComponent<ObstacleTrigger>();
    // The trigger may hang deep in the tree, under an arm or a rotor, so it is told which obstacle
    // it belongs to.
    trigger->obstacle = obstacle;
    trigger->triggerEventType = type;
    return trigger;
}

std::shared_ptr<Engine::Material> ObstacleParts::Colored(Engine::Color color, bool glowing) {
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(color);
    if (glowing) material->SetEmissionColor(color);
    return material;
}

// Shared by every obstacle of every level: one material per colour.
std::shared_ptr<Engine::Material> ObstacleParts::Red() {
    // The static is set up on the first call and later calls return the same material; the other
    // colours below work alike.
    static const auto material = Colored({0.86f, 0.08f, 0.08f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::White() {
    static const auto material = Colored({0.96f, 0.96f, 0.96f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::Yellow() {
    static const auto material = Colored({1.0f, 0.82f, 0.05f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::Black() {
    static const auto material = Colored({0.08f, 0.08f, 0.09f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::Orange() {
    static const auto material = Colored({1.0f, 0.45f, 0.05f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::Steel() {
    static const auto material = Colored({0.55f, 0.57f, 0.6f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Material> ObstacleParts::Laser() {
    static const auto material = Colored({1.0f, 0.1f, 0.25f, 1.0f}, true);
    return material;
}

const std::shared_ptr<Engine::Mesh>& ObstacleParts::MeshOf(Shape shape) {
    // One mesh per shape for the whole program, the round ones with 10 facets. Callers get a
    // reference to the static pointer, so it does not dangle after the return.
    static const auto box = PrimitiveMeshes::Box();
    static const auto cylinder = PrimitiveMeshes::Cylinder(10);
    static const auto cone = PrimitiveMeshes::Cone(10);
    return shape == Shape::Box ? box : shape == Shape::Cylinder ? cylinder : cone;
}

} // namespace Tarvo::Velorun
