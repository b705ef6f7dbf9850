/*
 * Gives each mesh id one vertex array with a vertex and an index buffer, made on first request and
 * handed back on later ones. Entries hold a weak reference, so the cache does not keep a mesh
 * alive. The GL objects of a dead mesh go when Prune runs, when its id is asked for again, or with
 * the cache itself, and the GL context must be current each time.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

namespace engine {

void SetVertexAttributes() {
    const auto attribute = [](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    attribute(4, 1, offsetof(Vertex, tint));
}

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Free(entry.gl);
}

// The reference points into the map. Adding other meshes leaves it valid, but it ends when Prune
// or a later Get erases this entry.
const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto found = entries_.find(mesh->id());
    if (found != entries_.end() && !found->second.mesh.expired()) return found->second.gl;
    if (found != entries_.end()) {
        Free(found->second.gl);
        entries_.erase(found);
    }
    ++uploads_;
    Entry& entry = entries_[mesh->id()];
    entry.mesh = mesh;
    entry.gl = Upload(*mesh);
    return entry.gl;
}

void GlMeshCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GlMesh GlMeshCache::Upload(const Mesh& mesh) {
    GlMesh gl;
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ibo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // A vertex array records its index buffer binding, so this must happen while gl.vao is bound;
    // draws then need to bind nothing but the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    SetVertexAttributes();
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return gl;
}

void GlMeshCache::Free(GlMesh& gl) {
    glDeleteBuffers(1, &gl.vbo);
    glDeleteBuffers(1, &gl.ibo);
    glDeleteVertexArrays(1, &gl.vao);
    // Zeroed names make a second Free harmless, since GL ignores deletes of name 0.
    gl = {};
}

}  // namespace engine
