/*
 * Builds triangle meshes for basic shapes and keeps the identity and bounds of a mesh up to date.
 * A builder adds vertices with their normals first and then joins them through AddTriangle, which
 * drops empty triangles and picks the winding from those normals; builders therefore needn't care
 * about corner order or collapsed rows. Append and Paint edit an existing mesh and finish with
 * MarkChanged. The id ties it together: a new one tells users of the old id that the contents
 * differ, and it also outdates the cached bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
// Counting starts at 1, so the initial boundsId_ of 0 never matches a real id. The atomic counter
// gives meshes built on different threads different ids.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// NaN and infinity become 0 as well. The finite test is needed because std::max(NaN, 0.0f) would
// return the NaN.
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}
glm::vec3 NonNegative(glm::vec3 v) {
    return {NonNegative(v.x), NonNegative(v.y), NonNegative(v.z)};
}
// The lower limit is what the shape needs to enclose space (3 around a circle, 2 from pole to
// pole), and 256 bounds the vertex count.
int Segments(int n, int low) {
    return std::clamp(n, low, 256);
}

// One face of a box: a grid across the face with corners at u and v coordinates, projected
// onto the rounded surface (radius 0 keeps it flat).
struct Face {
    glm::vec3 normal, uAxis, vAxis;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};

// Coordinates across one side: the rounded band at each end in equal angle steps, flat between.
std::vector<float> SideCoordinates(float half, float radius, int segments) {
    const float inner = half - radius;
    std::vector<float> out;
    if (radius <= 0) return {-half, half};
    // AddBoxFace projects these points from a distance of radius, so an offset of radius *
    // tan(angle) lands at that angle on the curve. The angles run to 45 degrees, where the
    // neighbouring face takes over. With half 0.5, radius 0.14 and 4 segments, inner is 0.36 and
    // the left band is about -0.5, -0.454, -0.418, -0.388, then -0.36.
    for (int k = segments; k >= 1; --k)
        out.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * k / segments));
    out.push_back(-inner);
    // When the radius takes up the whole half side, both inner edges meet at 0 and a second point
    // there would only add an empty column.
    if (inner > 0) out.push_back(inner);
    for (int k = 1; k <= segments; ++k)
        out.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * k / segments));
    return out;
}

void AddBoxFace(Mesh& mesh, const Face& f, glm::vec3 half, float radius, int segments) {
    const glm::vec3 inner = half - glm::vec3(radius);
    const float hu = glm::dot(glm::abs(f.uAxis), half), hv = glm::dot(glm::abs(f.vAxis), half);
    const float hn = glm::dot(glm::abs(f.normal), half);
    // The band coordinates run past the face into the corner; clamp them onto it.
    auto coords = [&](float h) {
        std::vector<float> c = SideCoordinates(h, radius, segments);
        for (float& x : c) x = std::clamp(x, -h, h);
        return c;
    };
    const std::vector<float> us = coords(hu), vs = coords(hv);
    const std::uint32_t base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float v : vs) {
        for (float u : us) {
            const glm::vec3 p = f.normal * hn + f.uAxis * u + f.vAxis * v;
            // The nearest point of the inner box, which is the box shrunk by radius. The surface
            // lies exactly radius away from it, along the normal. On the flat part only the face's
            // own axis differs; on edges and corners two or three axes do, which bends the normal.
            // With radius 0 the core equals p, so d is zero and the face normal is used.
            const glm::vec3 core = glm::clamp(p, -inner, inner);
            const glm::vec3 d = p - core;
            const float len = glm::length(d);
            Vertex vert;
            vert.normal = len > 1e-6f ? d / len : f.normal;
            vert.position = radius > 0 ? core + vert.normal * radius : p;
            // The lower bound on the divisor keeps a side of zero length from dividing by zero;
            // its coordinate becomes 0.
            vert.uv = {(u + hu) / std::max(2 * hu, 1e-6f), (v + hv) / std::max(2 * hv, 1e-6f)};
            mesh.vertices.push_back(vert);
        }
    }
    const std::uint32_t cols = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < cols; ++i) {
            const std::uint32_t a = base + j * cols + i, b = a + 1, c = a + cols, d = c + 1;
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(b, d, c);
        }
    }
}

Mesh BuildBox(glm::vec3 size, float radius, int segments) {
    Mesh mesh;
    const glm::vec3 half = NonNegative(size) * 0.5f;
    // The radius may not exceed the smallest half side, or inner would turn negative and the clamp
    // in AddBoxFace would get its limits reversed. A box of 0.7 x 0.06 x 0.6 allows at most 0.03.
    radius = std::min(NonNegative(radius), std::min({half.x, half.y, half.z}));
    for (const Face& f : kFaces) AddBoxFace(mesh, f, half, radius, segments);
    return mesh;
}

// A flat disc at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int segments) {
    Vertex centre;
    centre.position = {0, y, 0};
    centre.normal = {0, facing, 0};
    centre.uv = {0.5f, 0.5f};
    // The cap has its own vertices, because the side's vertices at the same places carry slanted
    // or sideways normals and sharing them would blur the rim.
    const std::uint32_t c = mesh.AddVertex(centre);
    // Runs one step past the circle, so rim vertex i is at c + 1 + i and the last triangle can use
    // i + 1 without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * i / segments;
        Vertex v = centre;
        v.position = {radius * std::cos(a), y, radius * std::sin(a)};
        v.uv = {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
        mesh.AddVertex(v);
    }
    for (int i = 0; i < segments; ++i)
        mesh.AddTriangle(c, c + 1 + static_cast<std::uint32_t>(i),
                         c + 2 + static_cast<std::uint32_t>(i));
}
}  // namespace

Mesh::Mesh() : id_(NextId()) {}
// A copy gets a new id, since either mesh may be edited on its own afterwards. The bounds cache
// isn't copied and starts out empty.
Mesh::Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices), id_(NextId()) {}
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    indices = other.indices;
    id_ = NextId();
    return *this;
}

void Mesh::MarkChanged() {
    id_ = NextId();
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    // The vertex count is compared too because AddVertex leaves the id alone. Moving a vertex in
    // place changes neither, which is why MarkChanged has to follow it.
    if (boundsId_ == id_ && boundsCount_ == vertices.size()) return bounds_;
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    bounds_ = b;
    boundsId_ = id_;
    boundsCount_ = vertices.size();
    return b;
}

std::uint32_t Mesh::AddVertex(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// The three vertices must already exist with their final positions and normals. Both the area test
// and the winding are decided here, once, and later edits don't revisit them.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    const glm::vec3 cross = glm::cross(pb - pa, pc - pa);
    // The cross product is twice the area long, so this drops triangles whose area is below about
    // 5e-8.
    if (glm::dot(cross, cross) < 1e-14f) return;  // no area: nothing to draw
    const glm::vec3 facing = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(cross, facing) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

Mesh& Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 color, float tint) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. Stretching X by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0), whereas the plain matrix would tilt it the
    // wrong way. The transform needs an inverse, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        v.normal = len > 1e-12f ? n / len : v.normal;
        v.color *= color;
        v.tint *= tint;
        vertices.push_back(v);
    }
    // Indices are copied directly, without AddTriangle, so the source's winding is kept and small
    // triangles survive a strong downscale. An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        std::uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
                      c = base + other.indices[i + 2];
        if (mirrored) std::swap(b, c);  // a mirror turns the winding inside out
        indices.insert(indices.end(), {a, b, c});
    }
    MarkChanged();
    return *this;
}

Mesh& Mesh::Paint(glm::vec4 color, float tint) {
    for (Vertex& v : vertices) {
        v.color = color;
        v.tint = tint;
    }
    MarkChanged();
    return *this;
}

Mesh Mesh::Box(glm::vec3 size) {
    return BuildBox(size, 0, 1);
}

Mesh Mesh::RoundedBox(glm::vec3 size, float radius, int segments) {
    return BuildBox(size, radius, Segments(segments, 1));
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    return Frustum(radius, radius, height, segments);
}

Mesh Mesh::Cone(float radius, float height, int segments) {
    return Frustum(radius, 0, height, segments);
}

Mesh Mesh::Frustum(float bottomRadius, float topRadius, float height, int segments) {
    segments = Segments(segments, 3);
    const float r0 = NonNegative(bottomRadius), r1 = NonNegative(topRadius);
    const float h = NonNegative(height), y0 = -h * 0.5f, y1 = h * 0.5f;
    Mesh mesh;
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * i / segments;
        const float c = std::cos(a), s = std::sin(a);
        // Perpendicular to the side's profile, which rises by h while the radius changes by r1 -
        // r0. A cone of radius 1 and height 2 gives (2, 1) outwards and up, about (0.89, 0.45)
        // after normalizing. With zero height and equal radii it has no length, and the plain
        // outward direction stands in.
        const glm::vec3 slant{h * c, r0 - r1, h * s};
        const glm::vec3 n = glm::length(slant) > 1e-9f ? glm::normalize(slant) : glm::vec3(c, 0, s);
        const float u = static_cast<float>(i) / segments;
        // Bottom and top vertices alternate, so step i owns indices 2i and 2i + 1. The last step
        // repeats the first position with u = 1; without it the texture would run backwards across
        // the closing strip.
        mesh.AddVertex({{r0 * c, y0, r0 * s}, n, {u, 1}});
        mesh.AddVertex({{r1 * c, y1, r1 * s}, n, {u, 0}});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        const std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        mesh.AddTriangle(b0, t0, b1);
        // At the tip of a cone t0 and t1 coincide, and AddTriangle drops this half.
        mesh.AddTriangle(b1, t0, t1);
    }
    if (r0 > 0) AddCap(mesh, r0, y0, -1, segments);
    if (r1 > 0) AddCap(mesh, r1, y1, 1, segments);
    return mesh;
}

Mesh Mesh::Sphere(float radius, int segments, int rings) {
    segments = Segments(segments, 3);
    rings = Segments(rings, 2);
    radius = NonNegative(radius);
    Mesh mesh;
    // Rows run from the top pole (phi 0) to the bottom one (phi pi). Each pole is a whole row of
    // vertices at practically one point, so that u can differ there, and AddTriangle removes the
    // collapsed triangles. The default 24 by 12 makes 25 * 13 = 325 vertices.
    for (int j = 0; j <= rings; ++j) {
        const float phi = glm::pi<float>() * j / rings;
        for (int i = 0; i <= segments; ++i) {
            const float theta = glm::two_pi<float>() * i / segments;
            const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta)};
            mesh.AddVertex(
                {n * radius, n, {static_cast<float>(i) / segments, static_cast<float>(j) / rings}});
        }
    }
    const std::uint32_t cols = static_cast<std::uint32_t>(segments) + 1;
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rings); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(b, d, c);
        }
    }
    return mesh;
}

Mesh Mesh::Prism(glm::vec3 size) {
    const glm::vec3 h = NonNegative(size) * 0.5f;
    Mesh mesh;
    const glm::vec3 ridge{0, h.y, 0}, front{0, -h.y, -h.z}, back{0, -h.y, h.z};
    // Spans a rectangle between two edges parallel to X, through p and q. The rectangles don't
    // share vertices, so the edges between them stay sharp.
    auto quad = [&](glm::vec3 p, glm::vec3 q, glm::vec3 n) {
        n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
        const glm::vec3 x{h.x, 0, 0};
        const std::uint32_t a = mesh.AddVertex({p - x, n, {0, 0}});
        const std::uint32_t b = mesh.AddVertex({p + x, n, {1, 0}});
        const std::uint32_t c = mesh.AddVertex({q - x, n, {0, 1}});
        const std::uint32_t d = mesh.AddVertex({q + x, n, {1, 1}});
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(b, d, c);
    };
    quad(ridge, front, {0, h.z, -h.y});
    quad(ridge, back, {0, h.z, h.y});
    quad(front, back, {0, -1, 0});
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 n{side, 0, 0}, x{side * h.x, 0, 0};
        const std::uint32_t a = mesh.AddVertex({ridge + x, n, {0.5f, 0}});
        const std::uint32_t b = mesh.AddVertex({front + x, n, {0, 1}});
        const std::uint32_t c = mesh.AddVertex({back + x, n, {1, 1}});
        mesh.AddTriangle(a, b, c);
    }
    return mesh;
}

Mesh Mesh::Plane(glm::vec2 size) {
    const glm::vec2 h = glm::vec2(NonNegative(size.x), NonNegative(size.y)) * 0.5f;
    Mesh mesh;
    const glm::vec3 n{0, 1, 0};
    // Seen from above with +Z up the screen, the top of a picture lies towards +Z.
    const std::uint32_t a = mesh.AddVertex({{-h.x, 0, h.y}, n, {0, 0}});
    const std::uint32_t b = mesh.AddVertex({{h.x, 0, h.y}, n, {1, 0}});
    const std::uint32_t c = mesh.AddVertex({{-h.x, 0, -h.y}, n, {0, 1}});
    const std::uint32_t d = mesh.AddVertex({{h.x, 0, -h.y}, n, {1, 1}});
    // The corners are numbered in picture order: a and b are the top row, c and d the bottom one.
    // If either side is zero, four vertices remain but no triangles.
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(b, d, c);
    return mesh;
}

Mesh Mesh::Quad(glm::vec2 size) {
    const glm::vec2 h = glm::vec2(NonNegative(size.x), NonNegative(size.y)) * 0.5f;
    Mesh mesh;
    const glm::vec3 n{0, 0, -1};
    const std::uint32_t a = mesh.AddVertex({{-h.x, h.y, 0}, n, {0, 0}});
    const std::uint32_t b = mesh.AddVertex({{h.x, h.y, 0}, n, {1, 0}});
    const std::uint32_t c = mesh.AddVertex({{-h.x, -h.y, 0}, n, {0, 1}});
    const std::uint32_t d = mesh.AddVertex({{h.x, -h.y, 0}, n, {1, 1}});
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(b, d, c);
    return mesh;
}

}  // namespace engine
