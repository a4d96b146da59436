#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Tarvo::Velorun {

// Low-poly unit shapes with flat normals, centred on the origin and one unit across each axis;
// objects scale them to size.
class PrimitiveMeshes {
public:
    static std::shared_ptr<Engine::Mesh> Box();
    // Round side of the given number of facets, axis along y.
    static std::shared_ptr<Engine::Mesh> Cylinder(int segments);
    // Point up.
    static std::shared_ptr<Engine::Mesh> Cone(int segments);
};

} // namespace Tarvo::Velorun
