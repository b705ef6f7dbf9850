#pragma once
// Meshes uploaded to the GPU, kept by mesh id while the mesh lives. A mesh seen for the first
// time is uploaded once; buffers of meshes that are gone are freed by Prune.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Lays the bound vertex array's attributes over Vertex in the bound array buffer, at the
// locations every mesh shader reads them from.
void SetVertexAttributes();

class GlMeshCache {
  public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes no longer alive.
    void Prune();
    size_t size() const { return entries_.size(); }
    long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GlMesh gl;
    };
    static GlMesh Upload(const Mesh& mesh);
    static void Free(GlMesh& gl);

    std::unordered_map<std::uint64_t, Entry> entries_;
    long uploads_ = 0;
};

}  // namespace engine
