/*
 * Creates child objects for models built in code, AddPart building on AddEmpty so that both place
 * and turn an object the same way before scale, mesh and material are added.
 */
#include "content/meshes/MeshParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::Velorun::MeshParts {

Engine::GameObject* AddPart(Engine::Transform* parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                            Engine::Color color, Engine::Vector3 position, Engine::Vector3 scale, Engine::Vector3 euler) {
    Engine::GameObject* part = AddEmpty(parent, name, position, euler);
    part->transform()->SetLocalScale(scale);
    part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // A fresh material per part lets one part be recoloured without touching the others, while the
    // mesh may be shared between parts.
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(color);
    part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return part;
}

Engine::GameObject* AddEmpty(Engine::Transform* parent, const std::string& name, Engine::Vector3 position, Engine::Vector3 euler) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    // The parent comes first so that the local position and angles set next apply in its space;
    // with a null parent the object stays at the top level.
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles(euler);
    return object;
}

} // namespace Tarvo::Velorun::MeshParts
