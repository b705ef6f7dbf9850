/*
 * Turns the labels of a draw list into quads in one vertex buffer. Prepare finds each label's
 * atlas entry, groups neighbours on the same page into runs, and has AddQuad append their corners;
 * it then uploads the atlas and calls Send for the buffers. Draw issues one run from what Prepare
 * left, so it belongs between Prepare and EndFrame, which may empty the atlas.
 */
#include "engine/render/gl/GlLabelBatch.h"

#include <cstddef>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderList.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {
namespace {
// Font size, maximum width and colour are left out, so labels that differ in these alone share one
// picture. Alignment is in the key because it changes how the lines of a block are drawn.
GlTextureCache::TextKey KeyOf(const TextLabel3D& label) {
    return {label.text, TextLabel3D::kRasterSize, label.bold, label.align};
}
}  // namespace

GlLabelBatch::GlLabelBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Bound while the vertex array is, so the array remembers it and Draw need not bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    SetVertexAttributes();
    glBindVertexArray(0);
}

GlLabelBatch::~GlLabelBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// A 256 x 64 picture at font size 0.25 covers 1 x 0.25 units. With a maxWidth of 0.86 both sides
// shrink by the same factor, to 0.86 x 0.215, so letters keep their shape.
glm::mat4 GlLabelBatch::QuadModel(const DrawItem& item, glm::ivec2 texels) {
    const TextLabel3D& label = *item.label;
    const float perPixel = label.fontSize / TextLabel3D::kRasterSize;
    glm::vec2 size = glm::vec2(texels) * perPixel;
    if (label.maxWidth > 0 && size.x > label.maxWidth) size *= label.maxWidth / size.x;
    // Taken from the shrunken width. The quad is built around its middle, so left-aligned text
    // moves right by half its width to bring its left end to the origin.
    float centre = 0;
    if (label.align == TextAlign::LEFT) centre = size.x * 0.5f;
    if (label.align == TextAlign::RIGHT) centre = -size.x * 0.5f;
    return glm::scale(glm::translate(item.model, {centre, 0, 0}), glm::vec3(size, 1.0f));
}

void GlLabelBatch::AddQuad(const DrawItem& item, const GlLabelAtlas::Entry& entry) {
    const glm::mat4 model = QuadModel(item, entry.size);
    // The corners of the unit quad, as Mesh::Quad lays them out.
    const glm::vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    for (glm::vec2 c : corners) {
        Vertex v;
        // Corners are placed on the CPU, which lets labels with different transforms share one
        // draw call.
        v.position = glm::vec3(model * glm::vec4(c, 0.0f, 1.0f));
        v.normal = {0, 0, -1};
        v.uv = {c.x < 0 ? entry.uv.x : entry.uv.z, c.y > 0 ? entry.uv.y : entry.uv.w};
        v.color = item.color;
        v.tint = 0;  // the colour is the vertex's own
        vertices_.push_back(v);
    }
}

// The returned runs stay valid until the next call. A label without an entry still gets a run of
// its own, with page -1 and no indices, so that the caller can draw it in its turn.
const std::vector<GlLabelBatch::Run>& GlLabelBatch::Prepare(const std::vector<DrawItem>& items,
                                                            GlTextureCache& textures) {
    runs_.clear();
    vertices_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != DrawItem::Kind::LABEL) continue;
        const GlTextureCache::TextKey key = KeyOf(*items[i].label);
        const GlLabelAtlas::Entry* entry = atlas_.Find(key, [&] { return textures.DrawText(key); });
        const int page = entry ? entry->page : -1;
        // The run must end exactly at i: for label, label, sprite, label the runs are [0, 2) and
        // [3, 4), which keeps the sprite between them in the blending order.
        const bool joins =
            !runs_.empty() && runs_.back().end == i && runs_.back().page == page && page >= 0;
        if (!joins) {
            Run run;
            run.first = i;
            run.page = page;
            // Four vertices and six indices per quad: after three quads the next run starts at
            // index 18.
            run.indexStart = static_cast<GLsizei>(vertices_.size() / 4 * 6);
            runs_.push_back(run);
        }
        Run& run = runs_.back();
        run.end = i + 1;
        if (!entry) continue;
        AddQuad(items[i], *entry);
        run.indexCount += 6;
    }
    // Must follow the loop, because Find changes just the CPU copy of a page.
    atlas_.Upload();
    Send();
    return runs_;
}

void GlLabelBatch::Send() {
    // No label this frame: nothing to send, and the buffers keep what they hold. (An empty
    // vector's data may be null, which the byte compare below must never see.)
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // The pattern does not depend on the labels, so the buffer is rebuilt just to grow; fewer
    // quads use its first part.
    if (quads > quadsIndexed_) {
        std::vector<std::uint32_t> indices;
        indices.reserve(quads * 6);
        for (std::uint32_t q = 0; q < quads; ++q) {
            // Follows the corner order in AddQuad: top left, top right, bottom left, bottom right.
            // The second quad gets 4, 5, 6 and 5, 7, 6.
            const std::uint32_t a = q * 4, b = a + 1, c = a + 2, d = a + 3;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
        glBindVertexArray(vao_);  // the index buffer belongs to the vertex array
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        quadsIndexed_ = quads;
    }
    // sent_ mirrors what the vertex buffer holds. The sizes are compared first, so memcmp never
    // reads past the shorter vector.
    const bool same =
        vertices_.size() == sent_.size() &&
        std::memcmp(vertices_.data(), sent_.data(), vertices_.size() * sizeof(Vertex)) == 0;
    if (same) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_DYNAMIC_DRAW);
    sent_ = vertices_;
    ++vertexUploads_;
}

void GlLabelBatch::Draw(const Run& run) const {
    if (run.page < 0 || run.indexCount <= 0) return;
    glBindTexture(GL_TEXTURE_2D, atlas_.texture(run.page));
    glBindVertexArray(vao_);
    // With an index buffer bound, the last argument is a byte offset: indexStart 18 becomes 72.
    glDrawElements(
        GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<size_t>(run.indexStart) * sizeof(std::uint32_t)));
}

}  // namespace engine
