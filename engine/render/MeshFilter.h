#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// The mesh its object's renderer draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return meshData; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { meshData = std::move(mesh); }

private:
    std::shared_ptr<Mesh> meshData;
};

} // namespace Engine
