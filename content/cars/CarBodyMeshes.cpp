/*
 * Describes car parts as placed, scaled primitives and merges them into a single mesh. Box,
 * Tapered and Cylinder only fill in a Part; Combine does the geometry.
 */
#include "content/cars/CarBodyMeshes.h"

#include "content/meshes/PrimitiveMeshes.h"

#include "engine/math/Quaternion.h"

namespace Tarvo::Velorun::Content {

using Engine::Vector3;

CarBodyMeshes::Part CarBodyMeshes::Box(Vector3 center, Vector3 size) {
    // Loaded once and shared by every box and tapered part, which is why the shape is const.
    static const std::shared_ptr<const Engine::Mesh> box = PrimitiveMeshes::Box();
    return {box, center, size, Vector3::zero()};
}

CarBodyMeshes::Part CarBodyMeshes::Tapered(Vector3 center, Vector3 size, float topScaleX, float topScaleZ, float topShiftZ) {
    Part part = Box(center, size);
    part.topScaleX = topScaleX;
    part.topScaleZ = topScaleZ;
    part.topShiftZ = topShiftZ;
    return part;
}

CarBodyMeshes::Part CarBodyMeshes::Cylinder(Vector3 center, Vector3 size, Vector3 eulerAngles, int segments) {
    return {PrimitiveMeshes::Cylinder(segments), center, size, eulerAngles};
}

std::shared_ptr<Engine::Mesh> CarBodyMeshes::Combine(const std::vector<Part>& parts) {
    auto mesh = std::make_shared<Engine::Mesh>();
    for (const Part& part : parts) {
        const Engine::Quaternion rotation = Engine::Quaternion::Euler(part.eulerAngles);
        // Taken before this part's vertices are added: after 36 earlier vertices, its index 0
        // becomes 36.
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (Vector3 v : part.shape->vertices) {
            // The taper works on the unit shape before scaling, so a topShiftZ of 0.04 on a part
            // 2.3 long moves the top by 0.092.
            if (v.y > 0.0f) {
                v.x *= part.topScaleX;
                v.z = v.z * part.topScaleZ + part.topShiftZ;
            }
            mesh->vertices.push_back(part.center + rotation * Vector3::Scale(v, part.size));
        }
        for (uint32_t index : part.shape->triangles) mesh->triangles.push_back(base + index);
    }
    // Every triangle of the primitives has its own corners, so one normal per triangle keeps them flat.
    mesh->normals.assign(mesh->vertices.size(), Vector3::up());
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const uint32_t a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
        const Vector3 normal = Vector3::Cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
        // A triangle without area has no direction and keeps the upward normal set above.
        if (normal.sqrMagnitude() <= 0.0f) continue;
        for (uint32_t i : {a, b, c}) mesh->normals[i] = normal.normalized();
    }
    // Measured over the merged mesh, so the coordinates run from 0 to 1 across the whole slot and
    // not per part. A flat axis gets 0 instead of a division by zero.
    const Engine::Bounds bounds = mesh->bounds();
    const Vector3 size = bounds.size();
    for (const Vector3& v : mesh->vertices)
        mesh->uv.push_back({size.x > 0.0f ? (v.x - bounds.min().x) / size.x : 0.0f,
                            size.z > 0.0f ? (v.z - bounds.min().z) / size.z : 0.0f});
    return mesh;
}

} // namespace Tarvo::Velorun::Content
