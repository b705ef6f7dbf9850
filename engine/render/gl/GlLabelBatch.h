#pragma once
// World labels drawn in runs: labels that follow each other in the far-to-near list become one
// draw from the label atlas, their quads in the same order, so the blend is the same as
// drawing each alone. The vertex buffer is sent again only when a label moved or changed.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlLabelAtlas.h"

namespace engine {

struct DrawItem;
class GlTextureCache;

class GlLabelBatch {
  public:
    struct Run {
        size_t first = 0, end = 0;  // label items [first, end) of the list
        int page = -1;              // -1: a label the atlas cannot hold; draw it alone
        GLsizei indexStart = 0, indexCount = 0;
    };

    GlLabelBatch();
    ~GlLabelBatch();
    GlLabelBatch(const GlLabelBatch&) = delete;
    GlLabelBatch& operator=(const GlLabelBatch&) = delete;

    // Lays out every label of items (see-through items far to near) and sends the atlas and
    // the quads to GL. Runs come in list order; items between runs are not labels.
    const std::vector<Run>& Prepare(const std::vector<DrawItem>& items, GlTextureCache& textures);
    // Draws one prepared run (page >= 0) with whatever program and state are bound.
    void Draw(const Run& run) const;
    void EndFrame() { atlas_.EndFrame(); }

    // Where a label's unit quad goes for a text picture of this many texels.
    static glm::mat4 QuadModel(const DrawItem& item, glm::ivec2 texels);

    const GlLabelAtlas& atlas() const { return atlas_; }
    long vertexUploads() const { return vertexUploads_; }

  private:
    void AddQuad(const DrawItem& item, const GlLabelAtlas::Entry& entry);
    void Send();

    GlLabelAtlas atlas_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> vertices_, sent_;
    size_t quadsIndexed_ = 0;
    std::vector<Run> runs_;
    long vertexUploads_ = 0;
};

}  // namespace engine
