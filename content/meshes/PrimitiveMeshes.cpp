/*
 * Builds box, cylinder and cone meshes from single flat triangles. Each triangle brings its own
 * three vertices and one normal, so faces stay sharply lit, and the corner order passed to
 * AddTriangle decides which way a face looks. Cylinder and cone share Frustum and differ in the
 * top radius alone.
 */
#include "content/meshes/PrimitiveMeshes.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun {
namespace {

using Engine::Vector3;

// One flat triangle, wound clockwise seen from the side its normal points to.
void AddTriangle(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    // Indices start after the vertices already present, which lets triangles be appended to one
    // mesh in turn; corners are not shared, so a box holds 36 vertices.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (Vector3 v : {a, b, c}) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back(normal);
        mesh.uv.push_back({v.x + 0.5f, v.z + 0.5f});
    }
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
}

void AddQuad(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

Vector3 Rim(int i, int segments, float y, float radius) {
    // Angle 0 points to +z and grows towards +x: with 10 segments, i = 1 lies 36 degrees round. i
    // = segments comes back to the start within float rounding.
    const float angle = 2.0f * Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// A tapering round solid from the bottom radius to the top radius.
std::shared_ptr<Engine::Mesh> Frustum(int segments, float topRadius) {
    auto mesh = std::make_shared<Engine::Mesh>();
    const Vector3 top{0.0f, 0.5f, 0.0f};
    const Vector3 bottom{0.0f, -0.5f, 0.0f};
    for (int i = 0; i < segments; ++i) {
        const Vector3 b0 = Rim(i, segments, -0.5f, 0.5f), b1 = Rim(i + 1, segments, -0.5f, 0.5f);
        // The rim points are swapped here so that the cap faces down; the top cap takes them in
        // rising order to face up.
        AddTriangle(*mesh, bottom, b1, b0);
        // A zero radius would collapse the top cap and half of each side quad into triangles
        // without area, so a cone gets a single side triangle per segment.
        if (topRadius > 0.0f) {
            const Vector3 t0 = Rim(i, segments, 0.5f, topRadius), t1 = Rim(i + 1, segments, 0.5f, topRadius);
            AddQuad(*mesh, b0, b1, t1, t0);
            AddTriangle(*mesh, top, t0, t1);
        } else {
            AddTriangle(*mesh, b0, b1, top);
        }
    }
    return mesh;
}

} // namespace

std::shared_ptr<Engine::Mesh> PrimitiveMeshes::Box() {
    auto mesh = std::make_shared<Engine::Mesh>();
    const float h = 0.5f;
    const Vector3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                          {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    AddQuad(*mesh, p[0], p[3], p[2], p[1]);  // back (-z)
    AddQuad(*mesh, p[5], p[6], p[7], p[4]);  // front (+z)
    AddQuad(*mesh, p[4], p[7], p[3], p[0]);  // left
    AddQuad(*mesh, p[1], p[2], p[6], p[5]);  // right
    AddQuad(*mesh, p[3], p[7], p[6], p[2]);  // top
    AddQuad(*mesh, p[0], p[1], p[5], p[4]);  // bottom
    return mesh;
}

std::shared_ptr<Engine::Mesh> PrimitiveMeshes::Cylinder(int segments) { return Frustum(segments, 0.5f); }

std::shared_ptr<Engine::Mesh> PrimitiveMeshes::Cone(int segments) { return Frustum(segments, 0.0f); }

} // namespace Tarvo::Velorun
