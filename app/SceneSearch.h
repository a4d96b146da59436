#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Velorun {

// The first object at or under root with that name that is active in the hierarchy, depth first.
Engine::Transform* FindActiveByName(Engine::Transform* root, const std::string& name);

} // namespace Velorun
