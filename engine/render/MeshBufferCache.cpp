/*
 * Keeps GL copies of meshes, keyed by address, and refreshes them on demand. Get compares the
 * stored weak reference and version with the mesh, and uploads again when either differs. The
 * cache does not keep meshes alive, so DropUnused has to run to release the buffers of those that
 * are gone. Uploading and freeing, the destructor included, need a current GL context.
 */
#include "engine/render/MeshBufferCache.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Engine {
namespace {

// position 3, normal 3, uv 2, colour 4
constexpr int FloatsPerVertex = 12;

// The offset is counted in floats, not bytes.
void Attribute(GLuint location, int size, int offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, FloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(offset) * sizeof(float)));
}

} // namespace

MeshBufferCache::~MeshBufferCache() {
    for (auto& [key, entry] : entries) Free(entry.buffers);
}

const MeshBufferCache::Buffers* MeshBufferCache::Get(const std::shared_ptr<Mesh>& mesh) {
    // The first request creates an entry whose weak reference is empty, so it counts as out of
    // date and is uploaded. The mesh must not be null.
    Entry& entry = entries[mesh.get()];
    // A new mesh at the address of a freed one must not reuse its geometry.
    const bool current = entry.mesh.lock() == mesh && entry.version == mesh->version();
    if (!current) {
        entry.mesh = mesh;
        // Recorded before the validity check, so a broken mesh logs its error once per version
        // rather than on every request.
        entry.version = mesh->version();
        if (mesh->IsValid()) {
            Upload(*mesh, entry.buffers);
        } else {
            Debug::LogError("Mesh '" + mesh->name() + "' has broken index or attribute lists; it is not drawn");
            Free(entry.buffers);
        }
    }
    // Null covers both a broken mesh and one without triangles, so callers must skip drawing on
    // it.
    return entry.buffers.indexCount > 0 ? &entry.buffers : nullptr;
}

void MeshBufferCache::DropUnused() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        // Must come before the erase, which discards the only record of these GL names.
        Free(it->second.buffers);
        it = entries.erase(it);
    }
}

void MeshBufferCache::Upload(const Mesh& mesh, Buffers& buffers) {
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * FloatsPerVertex);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i];
        // Missing attributes get neutral values, so every mesh shares one vertex layout. Reading
        // the lists by vertex index relies on Get having checked IsValid.
        const Vector3 n = mesh.normals.empty() ? Vector3::up() : mesh.normals[i];
        const Vector2 t = mesh.uv.empty() ? Vector2(0.0f, 0.0f) : mesh.uv[i];
        const Color c = mesh.colors.empty() ? Color::white() : mesh.colors[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
    // A changed mesh refills its existing objects; names are generated only on the first upload or
    // after Free.
    if (buffers.vertexArray == 0) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
    }
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    // Each offset is the sum of the sizes before it: 3 + 3 puts uv at 6, and 2 more puts colour at
    // 8.
    Attribute(Shaders::Position, 3, 0);
    Attribute(Shaders::Normal, 3, 3);
    Attribute(Shaders::TexCoord, 2, 6);
    Attribute(Shaders::VertexColor, 4, 8);
    // Unbound so that later buffer bindings do not alter this mesh's vertex array.
    glBindVertexArray(0);
    buffers.indexCount = static_cast<int>(mesh.triangles.size());
    buffers.bounds = mesh.bounds();
}

void MeshBufferCache::Free(Buffers& buffers) {
    if (buffers.vertexArray == 0) return;
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertexBuffer);
    glDeleteBuffers(1, &buffers.indexBuffer);
    // Zeroed names make a second Free do nothing and let a later Upload generate new ones.
    buffers = Buffers{};
}

} // namespace Engine
