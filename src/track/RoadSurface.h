#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Tarvo::Velorun {

// Carries the road surface mesh on the level's "Road" object; renderer and road collider read it.
class RoadSurface : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Mesh> mesh;
};

} // namespace Tarvo::Velorun
