#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

struct btTriangleInfoMap;
class btTriangleIndexVertexArray;

namespace Engine {

// Static triangle mesh (the road). Internal edges are smoothed so bodies slide over triangle seams.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    void PrepareObject(btCollisionObject& target) override;
    // Bullet has no moving triangle meshes: a mesh collider stays static even under a body.
    bool CanJoinBody() const override { return false; }

private:
    std::shared_ptr<const Mesh> mesh;
    std::vector<float> scaledVertices;
    std::vector<uint32_t> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
};

} // namespace Engine
