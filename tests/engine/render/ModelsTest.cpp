/*
 * Checks the built-in game models by reading their vertices: position for size and placement,
 * colour for marked areas, and tint for which parts take the owner's colour. Pieces and the die
 * come as shared meshes, while SquareTile builds a mesh from the colours it is given. The last
 * test goes up to game objects, where tokens share one mesh but each has its own material.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"

using engine::Mesh;
using engine::Models;

namespace {
// Vertex counts split by tint: above 0.5 follows the owner's colour, the rest keeps the colour
// built into the mesh.
struct Part {
    int tinted = 0;
    int fixed = 0;
};
Part CountParts(const Mesh& m) {
    Part p;
    for (const auto& v : m.vertices) ++(v.tint > 0.5f ? p.tinted : p.fixed);
    return p;
}

// Pips showing on one face: the centres of their outer discs, fixed-colour vertices just
// outside the face that look along its normal.
int PipsOn(const Mesh& die, glm::vec3 normal) {
    int n = 0;
    for (const auto& v : die.vertices) {
        // A uv of exactly (0.5, 0.5) picks the middle vertex of a disc, so each pip counts once
        // however many rim vertices it has. The position test drops pips on the other faces, as
        // well as anything level with the die's surface at 0.5.
        if (v.tint == 0 && v.uv == glm::vec2(0.5f) && glm::dot(v.position, normal) > 0.5f &&
            glm::dot(v.normal, normal) > 0.99f)
            ++n;
    }
    return n;
}
}  // namespace

TEST(Models, PiecesStandOnTheirOriginAboutAUnitAcrossWithOwnerColouredParts) {
    const std::vector<std::pair<std::string, Models::SharedMesh>> pieces = {
        {"token", Models::TokenMesh()},   {"flag", Models::FlagMesh()},
        {"garage", Models::GarageMesh()}, {"lounge", Models::LoungeMesh()},
        {"market", Models::MarketMesh()},
    };
    for (const auto& [name, mesh] : pieces) {
        const engine::Bounds b = mesh->GetBounds();
        EXPECT_NEAR(b.min.y, 0.0f, 1e-3f) << name << " stands on its origin";
        EXPECT_GT(b.max.y, 0.3f) << name;
        // Measures the diagonal of the bounds, so height counts as well as width and depth.
        EXPECT_LT(glm::length(b.size()), 2.0f) << name << " is about a unit across";
        EXPECT_NEAR(b.center().x, 0.0f, 0.3f) << name << " is centred";
        EXPECT_GT(CountParts(*mesh).tinted, 0) << name << " takes the owner's colour";
        EXPECT_GT(mesh->triangleCount(), 12) << name;
    }
    EXPECT_EQ(CountParts(*Models::TokenMesh()).fixed, 0) << "a token is all its owner's colour";
    for (const auto& [name, mesh] : pieces) {
        if (name != "token") {
            EXPECT_GT(CountParts(*mesh).fixed, 0) << name << " has fixed parts";
        }
    }
    // The addon rungs grow: each takes more room on the square than the one below.
    const float garage = Models::GarageMesh()->GetBounds().size().x;
    EXPECT_LT(garage, Models::MarketMesh()->GetBounds().size().x);
    EXPECT_LT(Models::GarageMesh()->GetBounds().size().y,
              Models::LoungeMesh()->GetBounds().size().y);
}

TEST(Models, DieShowsEachValueOnItsFaceWithOppositesAddingToSeven) {
    // The reference owns nothing, so the mesh has to be kept alive elsewhere while the test reads
    // it.
    const Mesh& die = *Models::DieMesh();
    for (int value = 1; value <= 6; ++value) {
        const glm::vec3 n = Models::DieFaceNormal(value);
        // Exact equality works because the normals lie along the axes, with components of 0 and
        // ±1.
        EXPECT_EQ(glm::length(n), 1.0f) << value;
        EXPECT_EQ(n, -Models::DieFaceNormal(7 - value)) << value;
        EXPECT_EQ(PipsOn(die, n), value) << "pips on the face of " << value;
    }
    // Values off the die give a zero vector, so a caller can tell them from a real face.
    EXPECT_EQ(Models::DieFaceNormal(0), glm::vec3(0));
    EXPECT_EQ(Models::DieFaceNormal(7), glm::vec3(0));
    // The tolerance leaves room for the pips, whose discs lie just outside the faces.
    EXPECT_NEAR(die.GetBounds().size().x, 1.0f, 0.02f);
}

TEST(Models, SquareTileCarriesItsBandAtPlusZAndItsBackBelow) {
    // Vertices are recognised by exact colour, so band, back and the white face must all differ.
    const glm::vec4 band{0.2f, 0.3f, 0.9f, 1}, back{0.6f, 0.1f, 0.1f, 1};
    const Mesh tile = Models::SquareTile({1, 1.5f}, band, 0.25f, {1, 1, 1, 1}, back);
    int bandVertices = 0, backVertices = 0;
    for (const auto& v : tile.vertices) {
        EXPECT_EQ(v.tint, 1.0f) << "the whole tile dims and lights with its material";
        if (v.color == band) {
            ++bandVertices;
            // The tile is 1.5 long, so its edge is at z = 0.75 and the band has to keep to the
            // outer part on that side.
            EXPECT_GT(v.position.z, 0.35f);
            EXPECT_GE(v.position.y, 0.045f);
        }
        if (v.color == back) {
            ++backVertices;
            EXPECT_LE(v.position.y, -0.045f);
        }
    }
    // Without these counts the checks inside the loop would pass on a tile that has no band or
    // back at all.
    EXPECT_GT(bandVertices, 0);
    EXPECT_GT(backVertices, 0);
    const glm::vec3 size = tile.GetBounds().size();
    EXPECT_NEAR(size.x, 1.0f, 1e-3f);
    EXPECT_NEAR(size.z, 1.5f, 1e-3f);
    for (const auto& v : Models::SquareTile({1, 1}, band, 0).vertices)
        EXPECT_NE(v.color, band) << "no band on a corner square";
}

TEST(Models, ObjectBuildersShareTheMeshAndOwnTheirColour) {
    // This is a plain TEST with no fixture, so it clears the engine itself, before and after, to
    // keep its tokens out of other tests.
    engine::Engine::Reset();
    engine::GameObject* red = Models::Token({1, 0, 0, 1});
    engine::GameObject* blue = Models::Token({0, 0, 1, 1}, red);
    EXPECT_EQ(blue->GetParent(), red);
    EXPECT_EQ(red->GetComponent<engine::MeshFilter>()->sharedMesh(),
              blue->GetComponent<engine::MeshFilter>()->sharedMesh());
    auto* redRenderer = red->GetComponent<engine::MeshRenderer>();
    auto* blueRenderer = blue->GetComponent<engine::MeshRenderer>();
    EXPECT_NE(redRenderer->sharedMaterial(), blueRenderer->sharedMaterial());
    // Recolouring red through its own material must leave blue as it was, even though both draw
    // the same mesh.
    redRenderer->material().color = {0, 1, 0, 1};
    EXPECT_EQ(blueRenderer->sharedMaterial()->color, glm::vec4(0, 0, 1, 1));
    engine::Engine::Reset();
}
