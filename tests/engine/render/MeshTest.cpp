/*
 * Checks generated meshes by measuring them: bounds, enclosed volume, winding against normals, and
 * ids. ExpectWellFormed must hold before SignedVolume means anything, because the volume sum
 * trusts the indices and is positive only for outward winding. The primitives are compared with
 * exact formulas from a table of shapes, with room for the volume that flat facets cut off. The
 * other tests cover degenerate sizes, appending under a transform, and the rule that a mesh edited
 * in place must be marked as changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"

using engine::Mesh;

namespace {
// Enclosed volume by the divergence theorem: positive only when every triangle faces out.
float SignedVolume(const Mesh& m) {
    double v = 0;
    // Written as i + 2 < size, so an empty list or an incomplete last triangle is never read past
    // its end and the unsigned size is never subtracted from.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::dvec3 a = m.vertices[m.indices[i]].position,
                         b = m.vertices[m.indices[i + 1]].position,
                         c = m.vertices[m.indices[i + 2]].position;
        // Adds the signed volume of the tetrahedron from the origin to this triangle. On a closed
        // mesh the parts outside the shape cancel, so the shape need not contain the origin.
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

// Indices in range, unit normals, and every triangle turned the way its normals point.
void ExpectWellFormed(const Mesh& m, const std::string& name) {
    // A failed ASSERT leaves this helper but not the calling test. These checks come first because
    // the loop below indexes the vertices without a check.
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << name;
    for (const auto& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
    int against = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle of zero area gives a dot product of 0 and counts as a failure too, so a
        // builder may not leave collapsed triangles, for instance at a pole or a cone's tip.
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++against;
    }
    EXPECT_EQ(against, 0) << name << ": triangles facing against their normals";
}

// The bounds are absolute corners, and volumeTolerance is a fraction of the volume rather than an
// amount: 0.02 on the unit sphere allows about 0.08.
struct Shape {
    std::string name;
    std::function<Mesh()> build;
    glm::vec3 min, max;
    float volume;  // 0: not a closed shape
    float volumeTolerance;
};
}  // namespace

TEST(Mesh, PrimitivesAreClosedFaceOutwardsAndFillTheirSize) {
    const float pi = glm::pi<float>();
    const std::vector<Shape> shapes = {
        {"box",
         [] {
             return Mesh::Box({2, 1, 4});
         },
         {-1, -0.5f, -2},
         {1, 0.5f, 2},
         8,
         1e-4f},
        // Core, face slabs, quarter-cylinder edges and eighth-sphere corners of radius 1/4.
        {"rounded box",
         [] {
             // Taking 0.25 off both ends leaves a 1.5 × 0.5 × 3.5 core. The four quarter-cylinders
             // along each axis make one full cylinder, 5.5 long over the three axes, and the eight
             // corners make one full sphere.
             return Mesh::RoundedBox({2, 1, 4}, 0.25f, 8);
         },
         {-1, -0.5f, -2},
         {1, 0.5f, 2},
         1.5f * 0.5f * 3.5f + 0.5f * (0.75f + 1.75f + 5.25f) + pi * 0.0625f * 5.5f +
             4 * pi / 3 * 0.015625f,
         0.005f},
        {"cylinder",
         [] { return Mesh::Cylinder(0.5f, 2, 64); },
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f},
         pi * 0.25f * 2,
         0.01f},
        {"cone", [] { return Mesh::Cone(1, 3, 64); }, {-1, -1.5f, -1}, {1, 1.5f, 1}, pi, 0.01f},
        {"frustum",
         [] { return Mesh::Frustum(1, 0.5f, 1, 64); },
         {-1, -0.5f, -1},
         {1, 0.5f, 1},
         pi / 3 * (1 + 0.5f + 0.25f),
         0.01f},
        {"sphere",
         [] { return Mesh::Sphere(1, 64, 32); },
         {-1, -1, -1},
         {1, 1, 1},
         4 * pi / 3,
         0.02f},
        {"prism",
         [] {
             // Half of the 2 × 1 × 1 box around it, hence the volume of 1 below.
             return Mesh::Prism({2, 1, 1});
         },
         {-1, -0.5f, -0.5f},
         {1, 0.5f, 0.5f},
         1,
         1e-4f},
        {"plane",
         [] {
             return Mesh::Plane({2, 3});
         },
         {-1, 0, -1.5f},
         {1, 0, 1.5f},
         0,
         0},
        {"quad",
         [] {
             return Mesh::Quad({2, 3});
         },
         {-1, -1.5f, 0},
         {1, 1.5f, 0},
         0,
         0},
    };
    // Facets with their corners on the true surface lose a little volume: a 64-sided circle has
    // about 0.16% less area than the round one, well within the 1% allowed. The bounds get no such
    // room, so the round shapes need vertices right on the X and Z axes.
    for (const Shape& s : shapes) {
        const Mesh m = s.build();
        ExpectWellFormed(m, s.name);
        const engine::Bounds b = m.GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], s.min[axis], 1e-4f) << s.name << " axis " << axis;
            EXPECT_NEAR(b.max[axis], s.max[axis], 1e-4f) << s.name << " axis " << axis;
        }
        // Plane and quad are open sheets, for which the volume sum means nothing.
        if (s.volume > 0) {
            EXPECT_NEAR(SignedVolume(m), s.volume, s.volume * s.volumeTolerance) << s.name;
        }
    }
}

TEST(Mesh, FlatShapesFaceTheirDocumentedWay) {
    for (const auto& v : Mesh::Plane({1, 1}).vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    const Mesh quad = Mesh::Quad({1, 1});
    for (const auto& v : quad.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
    // The picture's top row (v = 0) is at the top of the quad and its left (u = 0) at -X.
    for (const auto& v : quad.vertices) {
        EXPECT_EQ(v.uv.y == 0, v.position.y > 0);
        EXPECT_EQ(v.uv.x == 0, v.position.x < 0);
    }
}

TEST(Mesh, DegenerateSizesGiveEmptyOrClampedShapesWithoutNaNs) {
    // The checks after the loop pick cases 0 and 4 by position, so keep the order when adding
    // cases.
    const std::vector<std::pair<std::string, Mesh>> cases = {
        {"negative box", Mesh::Box({-1, -2, 0})},      {"NaN box", Mesh::Box({NAN, 1, 1})},
        {"zero cylinder", Mesh::Cylinder(0, 0)},       {"negative sphere", Mesh::Sphere(-2)},
        {"too few segments", Mesh::Cylinder(1, 1, 1)},
    };
    for (const auto& [name, m] : cases) {
        for (const auto& v : m.vertices) {
            // A NaN in any one component makes the sum NaN, so one test covers all three.
            EXPECT_FALSE(std::isnan(v.position.x + v.position.y + v.position.z)) << name;
            EXPECT_FALSE(std::isnan(v.normal.x + v.normal.y + v.normal.z)) << name;
        }
    }
    EXPECT_EQ(cases[0].second.triangleCount(), 0) << "a box of no size draws nothing";
    // Just the negative side is clamped to 0; the other two keep their size.
    EXPECT_EQ(Mesh::Box({-1, 2, 2}).GetBounds().size(), glm::vec3(0, 2, 2));
    EXPECT_GT(cases[4].second.triangleCount(), 0) << "segments are raised to a usable count";
    // A radius beyond half the smallest side is a sphere-cornered box of the same size.
    const Mesh pill = Mesh::RoundedBox({1, 1, 1}, 5);
    ExpectWellFormed(pill, "pill");
    EXPECT_NEAR(pill.GetBounds().size().x, 1.0f, 1e-4f);
    // With the radius held to 0.5 the box becomes a sphere of diameter 1, whose volume is pi / 6,
    // about 0.524. The bound leaves a little for the facets.
    EXPECT_GT(SignedVolume(pill), 0.5f);
}

TEST(Mesh, AppendMovesNormalsAndKeepsMirroredPartsFacingOut) {
    Mesh m;
    // The rotation applies first, then the move. The plane's points have y = 0, which the quarter
    // turn carries to x = 0, so every vertex ends at x = 5.
    const glm::mat4 turn = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}),
                                       glm::half_pi<float>(), glm::vec3(0, 0, 1));
    m.Append(Mesh::Plane({1, 1}), turn, {1, 0, 0, 1}, 0.0f);
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(v.normal.x, -1.0f, 1e-5f) << "up turned a quarter about Z points to -X";
        EXPECT_NEAR(v.position.x, 5.0f, 1e-5f);
        EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(v.tint, 0.0f);
    }
    Mesh mirrored;
    // A scale of -1 on one axis reverses the winding, so Append has to turn the triangles back.
    // The factor 2 on Z would also leave normals that are not of unit length unless they are
    // normalised again. The volume is 1 × 2 × 3 × 2 = 12.
    mirrored.Append(Mesh::Box({1, 2, 3}), glm::scale(glm::mat4(1), {-1, 1, 2}));
    ExpectWellFormed(mirrored, "mirrored box");
    EXPECT_NEAR(SignedVolume(mirrored), 12.0f, 1e-3f);
}

TEST(Mesh, IdsAreNewForEveryCopyAndChange) {
    Mesh a = Mesh::Box({1, 1, 1});
    const Mesh b = a;
    EXPECT_NE(a.id(), b.id()) << "a copy may be changed on its own, so it is another mesh";
    const auto before = a.id();
    a.MarkChanged();
    EXPECT_NE(a.id(), before);
    // Asking for the bounds before the edit matters: any result kept from this call has to be
    // given up once MarkChanged runs.
    const engine::Bounds small = a.GetBounds();
    for (auto& v : a.vertices) v.position *= 2.0f;
    a.MarkChanged();
    EXPECT_NEAR(a.GetBounds().size().x, small.size().x * 2, 1e-5f) << "bounds follow a change";
    // An empty mesh must report a zero size, not the inverted box that a min/max search starts
    // from.
    EXPECT_EQ(Mesh().GetBounds().size(), glm::vec3(0));
}
