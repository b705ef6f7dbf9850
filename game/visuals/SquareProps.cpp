/*
 * Assembles small models from coloured primitives, each merged into a single mesh. A builder
 * appends its parts at offsets worked out by At and Turned, and Share freezes the result as a
 * const mesh. The public methods run their builder on the first call and keep the result in a
 * local static, so later calls hand out the same mesh. Per-square differences therefore belong in
 * the transform or material, not in the mesh.
 */
#include "game/visuals/SquareProps.h"

#include <glm/gtc/matrix_transform.hpp>

namespace aqar {

namespace {
using engine::Mesh;

const glm::vec4 kDark{0.20f, 0.21f, 0.24f, 1};
const glm::vec4 kGlass{0.62f, 0.82f, 0.95f, 1};
const glm::vec4 kMetal{0.72f, 0.74f, 0.78f, 1};
const glm::vec4 kWhite{0.98f, 0.98f, 0.97f, 1};

glm::mat4 At(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}
// The rotation is multiplied on the right, so a part turns about its own origin first and is then
// moved to its place by m.
glm::mat4 Turned(glm::mat4 m, float degrees, glm::vec3 axis) {
    return glm::rotate(m, glm::radians(degrees), axis);
}
SquareProps::SharedMesh Share(Mesh m) {
    return std::make_shared<const Mesh>(std::move(m));
}

Mesh BuildBus() {
    Mesh m;
    const glm::vec4 body{0.98f, 0.76f, 0.16f, 1};
    m.Append(Mesh::RoundedBox({1.0f, 0.42f, 0.42f}, 0.07f, 3), At(0, 0.29f, 0), body);
    // The stripe is 0.01 longer and wider than the body, so it stands 0.005 proud on every side
    // instead of sharing its faces. The windows and windscreen stick out slightly for the same
    // reason.
    m.Append(Mesh::Box({1.01f, 0.04f, 0.43f}), At(0, 0.17f, 0), {0.85f, 0.25f, 0.18f, 1});
    // A row of windows down each side and a windscreen at the front (+X).
    for (float z : {-0.212f, 0.212f})
        for (int i = 0; i < 4; ++i)
            m.Append(Mesh::Box({0.17f, 0.13f, 0.01f}), At(-0.33f + i * 0.2f, 0.37f, z), kGlass);
    m.Append(Mesh::Box({0.01f, 0.16f, 0.34f}), At(0.502f, 0.36f, 0), kGlass);
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.19f, 0.19f}) {
            // The quarter turn about X lays the cylinder's axis along Z. The centre height equals
            // the radius, 0.09, so the wheels touch y = 0.
            m.Append(Mesh::Cylinder(0.09f, 0.07f, 18), Turned(At(x, 0.09f, z), 90, {1, 0, 0}),
                     kDark);
            // The hub is 0.005 longer than the tyre, so it shows at both ends.
            m.Append(Mesh::Cylinder(0.04f, 0.075f, 12), Turned(At(x, 0.09f, z), 90, {1, 0, 0}),
                     kMetal);
        }
    return m;
}

Mesh BuildPrisonBars() {
    Mesh m;
    const glm::vec4 stone{0.55f, 0.55f, 0.58f, 1};
    const glm::vec4 iron{0.25f, 0.26f, 0.30f, 1};
    m.Append(Mesh::RoundedBox({0.95f, 0.08f, 0.30f}, 0.02f, 2), At(0, 0.04f, 0), stone);
    m.Append(Mesh::RoundedBox({0.95f, 0.07f, 0.16f}, 0.02f, 2), At(0, 0.80f, 0), iron);
    m.Append(Mesh::Box({0.95f, 0.04f, 0.08f}), At(0, 0.45f, 0), iron);
    // Bars run from x = -0.4 to 0.4. Each spans y = 0.08 to 0.80, from the top of the stone base
    // into the middle of the upper rail; changing the height means moving the centre too.
    for (int i = 0; i < 6; ++i)
        m.Append(Mesh::Cylinder(0.028f, 0.72f, 10), At(-0.4f + i * 0.16f, 0.44f, 0), iron);
    return m;
}

Mesh BuildParasol() {
    Mesh m;
    const glm::vec4 wood{0.60f, 0.40f, 0.24f, 1};
    m.Append(Mesh::Cylinder(0.30f, 0.04f, 28), At(0, 0.34f, 0), wood);
    m.Append(Mesh::Cylinder(0.04f, 0.32f, 10), At(0, 0.16f, 0), wood);
    m.Append(Mesh::Cylinder(0.14f, 0.03f, 20), At(0, 0.015f, 0), wood);
    m.Append(Mesh::Cylinder(0.018f, 0.55f, 8), At(0, 0.62f, 0), kMetal);
    // The canopy: a white crown on a coloured cone reads as stripes from above.
    m.Append(Mesh::Cone(0.50f, 0.22f, 16), At(0, 0.93f, 0), {0.13f, 0.62f, 0.58f, 1});
    // Both cones rise about 0.44 per unit of radius, so the crown follows the slope of the canopy.
    m.Append(Mesh::Cone(0.26f, 0.115f, 16), At(0, 0.99f, 0), kWhite);
    m.Append(Mesh::Sphere(0.03f, 10, 6), At(0, 1.05f, 0), {0.95f, 0.76f, 0.25f, 1});
    // Two stools.
    for (float x : {-0.42f, 0.42f}) {
        // A seat's inner edge is at 0.42 - 0.11 = 0.31, just clear of the table top's radius of
        // 0.30.
        m.Append(Mesh::Cylinder(0.11f, 0.03f, 18), At(x, 0.22f, 0), {0.85f, 0.30f, 0.24f, 1});
        m.Append(Mesh::Cylinder(0.025f, 0.21f, 8), At(x, 0.105f, 0), wood);
    }
    return m;
}

Mesh BuildStartArrow() {
    Mesh m;
    const glm::vec4 green{0.16f, 0.62f, 0.32f, 1};
    m.Append(Mesh::RoundedBox({0.62f, 0.06f, 0.26f}, 0.02f, 2), At(-0.17f, 0.03f, 0), green);
    // The head: a roof shape laid on its side, its ridge turned to point along +X.
    const glm::mat4 head = Turned(At(0.30f, 0.03f, 0), -90, {0, 0, 1});
    // The turn sends the prism's Y to +X, so 0.36 is the head's length, 0.56 its width, and 0.06
    // its thickness, equal to the shaft's.
    m.Append(Mesh::Prism({0.06f, 0.36f, 0.56f}), head, green);
    return m;
}

Mesh BuildFuelPump() {
    Mesh m;
    const glm::vec4 red{0.86f, 0.20f, 0.17f, 1};
    m.Append(Mesh::RoundedBox({0.50f, 0.06f, 0.36f}, 0.02f, 2), At(0, 0.03f, 0), kMetal);
    m.Append(Mesh::RoundedBox({0.34f, 0.70f, 0.24f}, 0.04f, 3), At(0, 0.41f, 0), red);
    m.Append(Mesh::RoundedBox({0.38f, 0.06f, 0.28f}, 0.02f, 2), At(0, 0.79f, 0), kWhite);
    // The body's front face is at z = -0.12; centred at -0.121, the panel shows 0.006 in front of
    // it.
    m.Append(Mesh::Box({0.22f, 0.16f, 0.01f}), At(0, 0.56f, -0.121f), kGlass);
    m.Append(Mesh::Box({0.22f, 0.06f, 0.01f}), At(0, 0.33f, -0.121f), kWhite);
    // The nozzle on its hook and the hose down the side.
    m.Append(Mesh::Box({0.05f, 0.14f, 0.08f}), At(0.195f, 0.50f, 0), kDark);
    // The hose spans y = 0.06 to 0.46, from the top of the foot to just above the nozzle's lower
    // end at 0.43, so the two join.
    m.Append(Mesh::Cylinder(0.018f, 0.40f, 8), At(0.205f, 0.26f, 0.05f), kDark);
    return m;
}
}  // namespace

SquareProps::SharedMesh SquareProps::Bus() {
    static const SharedMesh mesh = Share(BuildBus());
    return mesh;
}
SquareProps::SharedMesh SquareProps::PrisonBars() {
    static const SharedMesh mesh = Share(BuildPrisonBars());
    return mesh;
}
SquareProps::SharedMesh SquareProps::Parasol() {
    static const SharedMesh mesh = Share(BuildParasol());
    return mesh;
}
SquareProps::SharedMesh SquareProps::StartArrow() {
    static const SharedMesh mesh = Share(BuildStartArrow());
    return mesh;
}
SquareProps::SharedMesh SquareProps::FuelPump() {
    static const SharedMesh mesh = Share(BuildFuelPump());
    return mesh;
}

}  // namespace aqar
