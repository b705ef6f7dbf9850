#pragma once
// Triangles with per-vertex normals, texture coordinates and colours. A vertex's colour
// multiplies the material colour, and its tint says how much of the material colour it takes
// (1: all of it, 0: none), so one mesh can carry both a part in the owner's colour and parts
// with fixed colours. Triangles wind counter-clockwise seen from outside, in the engine's
// math (their cross product points along the normal). Builders centre shapes on the origin.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};  // v grows downwards, as image rows do
    glm::vec4 color{1};
    float tint = 1;
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

class Mesh {
  public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    // Distinct for every mesh made or copied, and renewed by MarkChanged, so a renderer can
    // keep uploaded copies by it.
    std::uint64_t id() const { return id_; }
    void MarkChanged();

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // The box around every vertex; a zero box at the origin for an empty mesh. Kept until
    // the mesh changes (call MarkChanged after editing vertices in place).
    Bounds GetBounds() const;

    // Adds another mesh moved by a matrix (normals follow), its colours multiplied by color
    // and its tints by tint.
    Mesh& Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f),
                 glm::vec4 color = glm::vec4(1.0f), float tint = 1.0f);
    // Sets every vertex's colour and tint.
    Mesh& Paint(glm::vec4 color, float tint = 1.0f);

    // Primitives. Sizes below zero are taken as zero; segment counts are kept in a sane range.
    static Mesh Box(glm::vec3 size);
    // A box whose edges and corners are rounded with the given radius (at most half the
    // smallest side).
    static Mesh RoundedBox(glm::vec3 size, float radius, int segments = 4);
    // Round shapes stand along Y, from -height/2 to height/2.
    static Mesh Cylinder(float radius, float height, int segments = 24);
    static Mesh Cone(float radius, float height, int segments = 24);
    // A cut cone: bottom radius and top radius.
    static Mesh Frustum(float bottomRadius, float topRadius, float height, int segments = 24);
    static Mesh Sphere(float radius, int segments = 24, int rings = 12);
    // A roof: a triangle in the YZ plane (ridge along X at the top) drawn out along X.
    static Mesh Prism(glm::vec3 size);
    // Flat rectangles: Plane lies in XZ facing +Y; Quad stands in XY facing -Z, towards a
    // camera that looks along +Z, with u along +X and v down along -Y.
    static Mesh Plane(glm::vec2 size);
    static Mesh Quad(glm::vec2 size);

    // Adds a triangle, turned so that it faces the way its vertices' normals point.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::uint32_t AddVertex(const Vertex& v);

  private:
    std::uint64_t id_;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsId_ = 0;
    mutable size_t boundsCount_ = 0;
};

}  // namespace engine
