/*
 * Lists each renderer in a shared instance list from constructor to destructor, which is how the
 * frame's drawing code finds it, and works out its mesh and world box on demand. Nothing is
 * cached: the mesh is looked up through the MeshFilter on each call, so a swapped mesh counts at
 * once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

MeshRenderer::MeshRenderer() { InstanceList<MeshRenderer>::Add(this); }
MeshRenderer::~MeshRenderer() { InstanceList<MeshRenderer>::Remove(this); }

int MeshRenderer::layer() const { return gameObject()->layer(); }

std::shared_ptr<Mesh> MeshRenderer::sharedMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const std::shared_ptr<Mesh> shared = sharedMesh();
    const Matrix4x4 localToWorld = transform()->localToWorldMatrix();
    if (!shared) return Bounds(localToWorld.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    return WorldBounds(shared->bounds(), localToWorld);
}

Bounds MeshRenderer::WorldBounds(const Bounds& local, const Matrix4x4& localToWorld) {
    const Vector3 low = local.min(), high = local.max();
    Bounds world(localToWorld.MultiplyPoint3x4(low), Vector3::zero());
    // Bits 0, 1 and 2 of corner pick high or low for x, y and z: corner 5 takes high x, low y,
    // high z. Corner 0 has already seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        world.Encapsulate(localToWorld.MultiplyPoint3x4(p));
    }
    return world;
}

} // namespace Engine
