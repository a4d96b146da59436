#pragma once

#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

class Mesh;

// GPU copies of meshes, made on first draw and again when a mesh's version changes; copies of meshes
// nobody holds any more are freed by DropUnused. Needs a current GL context.
class MeshBufferCache {
public:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
        Bounds bounds;
    };

    MeshBufferCache() = default;
    ~MeshBufferCache();
    MeshBufferCache(const MeshBufferCache&) = delete;
    MeshBufferCache& operator=(const MeshBufferCache&) = delete;

    // Null for a mesh with nothing to draw; a broken mesh is logged once per version.
    const Buffers* Get(const std::shared_ptr<Mesh>& mesh);
    void DropUnused();
    size_t size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        uint32_t version = 0;
        Buffers buffers;
    };
    static void Upload(const Mesh& mesh, Buffers& buffers);
    static void Free(Buffers& buffers);

    std::unordered_map<const Mesh*, Entry> entries;
};

} // namespace Engine
