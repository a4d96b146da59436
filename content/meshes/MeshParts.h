#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Tarvo::Velorun::MeshParts {

// A coloured mesh part under parent, placed, turned (Euler degrees) and scaled in the parent's space.
Engine::GameObject* AddPart(Engine::Transform* parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                            Engine::Color color, Engine::Vector3 position, Engine::Vector3 scale,
                            Engine::Vector3 euler = Engine::Vector3::zero());
// An empty object under parent, a pivot for the parts below it.
Engine::GameObject* AddEmpty(Engine::Transform* parent, const std::string& name, Engine::Vector3 position,
                             Engine::Vector3 euler = Engine::Vector3::zero());

} // namespace Tarvo::Velorun::MeshParts
