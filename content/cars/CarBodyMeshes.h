#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun::Content {

// Low-poly car parts merged into one mesh per material: each part is a unit primitive scaled, turned and
// placed, optionally with its top face pulled in (a cabin, a sloping nose).
class CarBodyMeshes {
public:
    struct Part {
        std::shared_ptr<const Engine::Mesh> shape;
        Engine::Vector3 center;
        Engine::Vector3 size{1.0f, 1.0f, 1.0f};
        // Degrees, Z-X-Y like every rotation.
        Engine::Vector3 eulerAngles;
        // The top half's x and z are scaled by these and moved along z by topShiftZ (in part units).
        float topScaleX = 1.0f;
        float topScaleZ = 1.0f;
        float topShiftZ = 0.0f;
    };

    static Part Box(Engine::Vector3 center, Engine::Vector3 size);
    static Part Tapered(Engine::Vector3 center, Engine::Vector3 size, float topScaleX, float topScaleZ, float topShiftZ = 0.0f);
    static Part Cylinder(Engine::Vector3 center, Engine::Vector3 size, Engine::Vector3 eulerAngles, int segments);

    // Flat-shaded; texture coordinates map the merged box from above, so paint patterns run along the car.
    static std::shared_ptr<Engine::Mesh> Combine(const std::vector<Part>& parts);
};

} // namespace Tarvo::Velorun::Content
