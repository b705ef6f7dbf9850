/*
 * Assembles the game's models from Mesh primitives and wraps them in objects ready to be drawn.
 * Parts go in through Tinted, which lets the material colour through, or Fixed, which blocks it,
 * so one mesh serves owners of different colours. The fixed models are built on first use and then
 * shared, while SquareTile and Table depend on their arguments and return a new mesh per call.
 * Create joins a shared mesh with a material of the object's own. Models stand on y = 0, except
 * the die and tile, which are centred, and the table, whose board has its top there.
 */
#include "engine/render/Models.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
using SharedMesh = Models::SharedMesh;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kMetal{0.78f, 0.80f, 0.84f, 1};
const glm::vec4 kDark{0.22f, 0.23f, 0.27f, 1};
const glm::vec4 kGold{0.95f, 0.76f, 0.25f, 1};
const glm::vec4 kRoof{0.55f, 0.22f, 0.18f, 1};
const glm::vec4 kGlass{0.70f, 0.86f, 0.95f, 1};
const glm::vec4 kDoor{0.45f, 0.30f, 0.20f, 1};
const glm::vec4 kLightGrey{0.86f, 0.86f, 0.88f, 1};

glm::mat4 At(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}

// A part in a fixed colour (it ignores the material colour).
void Fixed(Mesh& m, const Mesh& part, const glm::mat4& at, glm::vec4 color) {
    m.Append(part, at, color, 0.0f);
}
// A part in the owner's colour.
void Tinted(Mesh& m, const Mesh& part, const glm::mat4& at, glm::vec4 shade = kWhite) {
    m.Append(part, at, shade, 1.0f);
}

SharedMesh Share(Mesh m) {
    return std::make_shared<const Mesh>(std::move(m));
}

// A pennant waving along X, both sides drawn, hanging from x = 0.
Mesh Pennant(float width, float height) {
    Mesh m;
    constexpr int kSteps = 10;
    // Two sheets with opposite normals, shifted 0.004 to either side so that they don't lie in the
    // same plane.
    for (float side : {-1.0f, 1.0f}) {
        const std::uint32_t base = static_cast<std::uint32_t>(m.vertices.size());
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps, x = t * width;
            // The factor t pins the cloth at x = 0 and lets the wave grow towards the free end.
            const float wave = 0.035f * t * std::sin(t * 5.0f);
            // The derivative of wave by t. Dividing it by width gives the slope along X, so
            // (-slope / width, 0, 1) is perpendicular to the cloth; width must not be zero.
            const float slope = 0.035f * (std::sin(t * 5.0f) + 5.0f * t * std::cos(t * 5.0f));
            const glm::vec3 n = glm::normalize(glm::vec3(-slope / width, 0, 1)) * side;
            const float droop = 0.04f * t;  // the free end hangs a little
            m.AddVertex({{x, height * 0.5f - droop, wave + side * 0.004f}, n, {t, 0}});
            // The lower edge sinks half as far as the upper one, so the free end narrows by 0.02,
            // from 0.34 to 0.32 on the flag.
            m.AddVertex({{x, -height * 0.5f - droop * 0.5f, wave + side * 0.004f}, n, {t, 1}});
        }
        for (std::uint32_t i = 0; i < kSteps; ++i) {
            const std::uint32_t a = base + 2 * i;
            m.AddTriangle(a, a + 1, a + 2);
            m.AddTriangle(a + 2, a + 1, a + 3);
        }
    }
    return m;
}

Mesh BuildToken() {
    Mesh m;
    // Primitives are centred, so a part's y is its bottom plus half its height. This one spans 0
    // to 0.10, the next 0.10 to 0.17, then 0.17 to 0.67. The collar (0.65 to 0.71) and the sphere
    // (from 0.66) overlap what is below them, which leaves no gaps.
    Tinted(m, Mesh::Frustum(0.42f, 0.39f, 0.10f, 40), At(0, 0.05f, 0));
    Tinted(m, Mesh::Frustum(0.39f, 0.30f, 0.07f, 40), At(0, 0.135f, 0));
    Tinted(m, Mesh::Frustum(0.27f, 0.12f, 0.50f, 40), At(0, 0.42f, 0));
    Tinted(m, Mesh::Frustum(0.23f, 0.20f, 0.06f, 40), At(0, 0.68f, 0));
    Tinted(m, Mesh::Sphere(0.20f, 32, 16), At(0, 0.86f, 0));
    return m;
}

Mesh BuildFlag() {
    Mesh m;
    Fixed(m, Mesh::Frustum(0.17f, 0.14f, 0.06f, 28), At(0, 0.03f, 0), kDark);
    Fixed(m, Mesh::Cylinder(0.028f, 0.92f, 12), At(0, 0.52f, 0), kMetal);
    Fixed(m, Mesh::Sphere(0.05f, 14, 8), At(0, 0.99f, 0), kGold);
    // The cloth starts at x = 0.02, inside the pole's radius of 0.028, so no gap shows between
    // them.
    Tinted(m, Pennant(0.52f, 0.34f), At(0.02f, 0.76f, 0));
    return m;
}

Mesh BuildGarage() {
    Mesh m;
    Tinted(m, Mesh::Box({0.62f, 0.38f, 0.52f}), At(0, 0.19f, 0));
    Fixed(m, Mesh::RoundedBox({0.70f, 0.06f, 0.60f}, 0.02f, 2), At(0, 0.41f, 0), kDark);
    // The front wall is at z = -0.26. This panel reaches -0.275 and the strips below reach -0.285;
    // layers in the same plane would flicker against each other.
    Fixed(m, Mesh::Box({0.40f, 0.27f, 0.02f}), At(0, 0.145f, -0.265f), kLightGrey);
    for (int i = 0; i < 4; ++i)
        Fixed(m, Mesh::Box({0.40f, 0.012f, 0.03f}), At(0, 0.05f + i * 0.065f, -0.27f), kDark);
    return m;
}

Mesh BuildLounge() {
    Mesh m;
    Tinted(m, Mesh::Box({0.62f, 0.42f, 0.52f}), At(0, 0.21f, 0));
    Fixed(m, Mesh::Prism({0.72f, 0.30f, 0.62f}), At(0, 0.57f, 0), kRoof);
    // Spans y 0.56 to 0.76. The ridge is at 0.72, so the top sticks out, while the bottom edge
    // stays hidden below the roof surface, which is about 0.60 high at z = 0.125.
    Fixed(m, Mesh::Box({0.09f, 0.20f, 0.09f}), At(0.18f, 0.66f, 0.08f), kRoof);
    Fixed(m, Mesh::Box({0.15f, 0.24f, 0.02f}), At(0, 0.12f, -0.265f), kDoor);
    for (float x : {-0.2f, 0.2f}) {
        Fixed(m, Mesh::Box({0.14f, 0.13f, 0.02f}), At(x, 0.26f, -0.265f), kGlass);
        Fixed(m, Mesh::Box({0.16f, 0.02f, 0.03f}), At(x, 0.19f, -0.268f), kWhite);
    }
    return m;
}

Mesh BuildMarket() {
    Mesh m;
    Tinted(m, Mesh::Box({0.84f, 0.52f, 0.58f}), At(0, 0.26f, 0));
    Fixed(m, Mesh::RoundedBox({0.90f, 0.06f, 0.64f}, 0.02f, 2), At(0, 0.55f, 0), kLightGrey);
    Fixed(m, Mesh::Box({0.56f, 0.13f, 0.03f}), At(0, 0.62f, -0.25f), kWhite);
    Fixed(m, Mesh::Box({0.64f, 0.18f, 0.02f}), At(0, 0.16f, -0.295f), kGlass);
    Fixed(m, Mesh::Box({0.12f, 0.24f, 0.025f}), At(0.33f, 0.12f, -0.297f), kDoor);
    // A striped awning over the window, leaning out.
    constexpr int kStripes = 7;
    const float stripe = 0.84f / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        // Stripe centres are half a stripe in from the left end: 0.84 / 7 = 0.12 wide, so the
        // first is at -0.36 and the last at 0.36.
        glm::mat4 at = At(-0.42f + stripe * (i + 0.5f), 0.37f, -0.36f);
        // The rotation is multiplied on the right, so the stripe tilts about its own centre before
        // it is moved. At -35 degrees the outer edge drops by about 0.05 and the inner edge ends
        // near z = -0.286, just behind the wall's face at -0.29.
        at = glm::rotate(at, glm::radians(-35.0f), glm::vec3(1, 0, 0));
        const Mesh part = Mesh::Box({stripe, 0.02f, 0.18f});
        // With an odd number of stripes, the owner's colour appears at both ends.
        if (i % 2)
            Fixed(m, part, at, kWhite);
        else
            Tinted(m, part, at);
    }
    return m;
}

// Pip spots on a face, in the face's own two axes, from -1 to 1.
const std::vector<glm::vec2>& Pips(int value) {
    static const std::vector<std::vector<glm::vec2>> pips = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // The value must be 1 to 6, as it is used directly as an index.
    return pips[static_cast<size_t>(value - 1)];
}

Mesh BuildDie() {
    Mesh m;
    Tinted(m, Mesh::RoundedBox({1, 1, 1}, 0.14f, 4), glm::mat4(1.0f));
    const Mesh pip = Mesh::Cylinder(0.085f, 0.02f, 16);
    for (int value = 1; value <= 6; ++value) {
        const glm::vec3 n = Models::DieFaceNormal(value);
        // Turn the pip's axis (Y) onto the face normal.
        const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), n);
        glm::mat4 turn(1.0f);
        // For faces 1 and 6 the normal is parallel to Y and the cross product vanishes, so there
        // is no axis to normalize. Face 1 needs no turn, and face 6 gets a half turn about X.
        if (glm::length(axis) > 1e-4f)
            turn = glm::rotate(glm::mat4(1.0f), std::acos(glm::clamp(n.y, -1.0f, 1.0f)),
                               glm::normalize(axis));
        else if (n.y < 0)
            turn = glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1, 0, 0));
        // The turned X and Z axes lie in the face and serve as the two axes of the pip pattern.
        const glm::vec3 u = glm::vec3(turn * glm::vec4(1, 0, 0, 0));
        const glm::vec3 v = glm::vec3(turn * glm::vec4(0, 0, 1, 0));
        for (glm::vec2 spot : Pips(value)) {
            // A pip is 0.02 thick, so centred at 0.497 it rises 0.007 above the face at 0.5. The
            // outer spots reach 0.26 + 0.085 = 0.345 along an axis, within the flat part that ends
            // at 0.5 - 0.14 = 0.36.
            const glm::vec3 at = n * 0.497f + (u * spot.x + v * spot.y) * 0.26f;
            Fixed(m, pip, glm::translate(glm::mat4(1.0f), at) * turn, kDark);
        }
    }
    return m;
}
}  // namespace

// The local static is built by the first call, even when several threads arrive together, and
// later calls return the same mesh. The other mesh getters work the same way.
SharedMesh Models::TokenMesh() {
    static const SharedMesh mesh = Share(BuildToken());
    return mesh;
}
SharedMesh Models::FlagMesh() {
    static const SharedMesh mesh = Share(BuildFlag());
    return mesh;
}
SharedMesh Models::GarageMesh() {
    static const SharedMesh mesh = Share(BuildGarage());
    return mesh;
}
SharedMesh Models::LoungeMesh() {
    static const SharedMesh mesh = Share(BuildLounge());
    return mesh;
}
SharedMesh Models::MarketMesh() {
    static const SharedMesh mesh = Share(BuildMarket());
    return mesh;
}
SharedMesh Models::DieMesh() {
    static const SharedMesh mesh = Share(BuildDie());
    return mesh;
}

// Opposite faces add up to 7. BuildDie places the pips by this function, so a changed direction
// here moves them along with it. A value outside 1 to 6 gives a zero vector, which must not be
// normalized.
glm::vec3 Models::DieFaceNormal(int value) {
    switch (value) {
        case 1:
            return {0, 1, 0};
        case 6:
            return {0, -1, 0};
        case 2:
            return {0, 0, -1};
        case 5:
            return {0, 0, 1};
        case 3:
            return {1, 0, 0};
        case 4:
            return {-1, 0, 0};
        default:
            return {0, 0, 0};
    }
}

Mesh Models::SquareTile(glm::vec2 size, glm::vec4 bandColor, float bandFraction,
                        glm::vec4 bodyColor, glm::vec4 backColor) {
    size = glm::max(size, glm::vec2(0.05f));
    bandFraction = std::clamp(bandFraction, 0.0f, 1.0f);
    // The inset is larger than the rounding, so the band and the back panel stay on the flat part
    // of the tile.
    constexpr float kThick = 0.1f, kRound = 0.025f, kInset = 0.035f;
    Mesh m;
    m.Append(Mesh::RoundedBox({size.x, kThick, size.y}, kRound, 3), glm::mat4(1.0f), bodyColor);
    if (bandFraction > 0) {
        const float depth = (size.y - 2 * kInset) * bandFraction;
        const glm::vec3 band{size.x - 2 * kInset, 0.01f, depth};
        // The band lies along the +Z edge, sunk halfway into the top so that it rises 0.005. With
        // size.y = 1.5 and a fraction of 0.2, depth is 1.43 * 0.2 = 0.286 and the centre is at z =
        // 0.572.
        m.Append(Mesh::Box(band), At(0, kThick * 0.5f, size.y * 0.5f - kInset - depth * 0.5f),
                 bandColor);
    }
    m.Append(Mesh::Box({size.x - 2 * kInset, 0.01f, size.y - 2 * kInset}), At(0, -kThick * 0.5f, 0),
             backColor);
    return m;
}

Mesh Models::Table(glm::vec2 size, glm::vec4 feltColor) {
    size = glm::max(size, glm::vec2(0.5f));
    // The border follows the shorter side: a 10 by 6 table gets 0.24 all round and a felt of 9.52
    // by 5.52.
    const float border = std::min(size.x, size.y) * 0.04f;
    Mesh m;
    m.Append(Mesh::RoundedBox({size.x, 0.4f, size.y}, 0.12f, 4), At(0, -0.2f, 0),
             {0.47f, 0.30f, 0.18f, 1});
    // The felt's top is at y = 0.004, slightly above the board's top at 0, so the two surfaces
    // don't coincide.
    m.Append(Mesh::Box({size.x - 2 * border, 0.02f, size.y - 2 * border}), At(0, -0.006f, 0),
             feltColor);
    return m;
}

GameObject* Models::Create(std::string name, SharedMesh mesh, glm::vec4 color, GameObject* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->AddComponent<MeshFilter>(std::move(mesh));
    // Passing a Material by value gives the renderer its own, so recolouring this object leaves
    // others with the same mesh alone.
    o->AddComponent<MeshRenderer>(Material(color));
    return o;
}

GameObject* Models::Token(glm::vec4 color, GameObject* parent) {
    return Create("Token", TokenMesh(), color, parent);
}
GameObject* Models::Flag(glm::vec4 color, GameObject* parent) {
    return Create("Flag", FlagMesh(), color, parent);
}
GameObject* Models::Garage(glm::vec4 color, GameObject* parent) {
    return Create("Garage", GarageMesh(), color, parent);
}
GameObject* Models::Lounge(glm::vec4 color, GameObject* parent) {
    return Create("Lounge", LoungeMesh(), color, parent);
}
GameObject* Models::Market(glm::vec4 color, GameObject* parent) {
    return Create("Market", MarketMesh(), color, parent);
}
GameObject* Models::Die(GameObject* parent) {
    // White leaves the body's vertex colours as they are; the pips ignore the material colour
    // anyway.
    return Create("Die", DieMesh(), kWhite, parent);
}

}  // namespace engine
