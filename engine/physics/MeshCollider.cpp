/*
 * Copies a mesh into scaled vertex and index arrays and builds a static Bullet triangle shape with
 * edge information over them. Bullet keeps pointers to the arrays, the index wrapper and the edge
 * map, so this collider owns them for as long as the shape lives. PrepareObject sets the flag that
 * makes Bullet call the contact callback PhysicsWorld installs to smooth inner edges.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

namespace Engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    MarkChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    // Collider::Rebuild has already released the old shape, so nothing points at these any more.
    triangles.reset();
    edgeInfo.reset();
    // No mesh or no triangles is a normal state and passes silently; only a broken mesh is logged.
    // Either way the null result leaves the collider without a Bullet object.
    if (!mesh || mesh->triangleCount() == 0) return nullptr;
    if (!mesh->IsValid()) {
        Debug::LogError("MeshCollider: invalid mesh '" + mesh->name() + "'");
        return nullptr;
    }
    scaledVertices.clear();
    scaledVertices.reserve(mesh->vertices.size() * 3);
    for (const Vector3& v : mesh->vertices) {
        const Vector3 p = Vector3::Scale(v, scale);
        scaledVertices.insert(scaledVertices.end(), {p.x, p.y, p.z});
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->triangleCount());
    // Own copies: the shape must not depend on the mesh staying unchanged.
    indices = mesh->triangles;
    // The pointers are taken once both arrays have their final size; a later reallocation would
    // leave them dangling.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part, PHY_INTEGER);
    auto meshShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    edgeInfo = std::make_unique<btTriangleInfoMap>();
    // Also stores the map's address in the shape, which is why edgeInfo is a member and not a
    // local.
    btGenerateInternalEdgeInfo(meshShape.get(), edgeInfo.get());
    return meshShape;
}

void MeshCollider::PrepareObject(btCollisionObject& target) {
    target.setCollisionFlags(target.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

} // namespace Engine
