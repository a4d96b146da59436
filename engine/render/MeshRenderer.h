#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace Engine {

class Mesh;

// Draws the mesh of its object's MeshFilter once per material, on its object's layer.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) { materials = std::move(value); }
    // The first material; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    const MaterialPropertyBlock& propertyBlock() const { return properties; }

    int layer() const;
    // Null when the object has no MeshFilter or the filter no mesh.
    std::shared_ptr<Mesh> sharedMesh() const;
    // The world box around the mesh as the transform places it; empty at the object's position without a mesh.
    Bounds bounds() const;
    // The world box around a local box placed by the matrix.
    static Bounds WorldBounds(const Bounds& local, const Matrix4x4& localToWorld);

private:
    std::vector<std::shared_ptr<Material>> materials;
    MaterialPropertyBlock properties;
};

} // namespace Engine
