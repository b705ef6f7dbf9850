/*
 * Builds the still surroundings of the squares under one parent: a plate, a larger table, a flat
 * logo and a directional light. Build measures the placements once and derives the sizes and
 * positions of the first three from those bounds, taking the height of their centre as the board's
 * top. Piece and Logo then create the objects.
 */
#include "game/visuals/BoardScenery.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/TextLabel3D.h"
#include "game/camera/BoardBounds.h"
#include "game/camera/ViewAngles.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {

constexpr float kPlateThickness = 0.14f;
constexpr float kPlateRim = 0.18f;     // board showing beyond the outer squares
constexpr float kTableMargin = 14.0f;  // table beyond the board, enough to fill the view
const glm::vec4 kPlate{0.83f, 0.90f, 0.80f, 1};
const glm::vec4 kFelt{0.15f, 0.40f, 0.33f, 1};
const glm::vec4 kLogo{0.62f, 0.16f, 0.13f, 1};

engine::GameObject* Piece(const char* name, engine::GameObject& parent, engine::Mesh mesh,
                          glm::vec4 color, glm::vec3 at) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent);
    o->GetTransform().SetLocalPosition(at);
    o->AddComponent<engine::MeshFilter>(std::move(mesh));
    o->AddComponent<engine::MeshRenderer>(engine::Material(color))->castShadows = false;
    return o;
}

// The name, lying on the board and turned to face the isometric view.
void Logo(engine::GameObject& parent, glm::vec3 at, float size) {
    // Only the horizontal part of the view's right is kept, so the text lies flat. A nearly
    // vertical right would leave almost nothing to normalise, hence the fallback to +X.
    glm::vec3 right = engine::Transform::EulerToQuat(ViewAngles::kIso) * glm::vec3(1, 0, 0);
    right.y = 0;
    right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1, 0, 0);
    const glm::vec3 z{0, -1, 0};
    engine::GameObject* o = engine::GameObject::Create("Logo", &parent);
    o->GetTransform().SetLocalPosition(at);
    // The text's Z points down so that it reads from above. With right at +X the cross product
    // gives +Z for its up, and the three columns form a pure rotation, as quat_cast needs.
    o->GetTransform().SetLocalRotation(glm::quat_cast(glm::mat3(right, glm::cross(z, right), z)));
    auto* label = o->AddComponent<engine::TextLabel3D>(FixArabicText::Shape("عقار"), size, kLogo);
    label->bold = true;
}

}  // namespace

void BoardScenery::Build(engine::GameObject& parent,
                         const std::vector<SquarePlacement>& placements) {
    // With no squares there is nothing to measure, so nothing is created, not even the sun.
    if (placements.empty()) return;
    const BoardBounds bounds = BoardBounds::FromLayout(placements);
    const glm::vec3 size = bounds.size();
    const glm::vec3 centre = bounds.centre();
    // The squares sink to half their thickness into the board, so they read as inlaid tiles.
    const float top = centre.y;
    Piece("BoardPlate", parent,
          engine::Mesh::RoundedBox(
              {size.x + 2 * kPlateRim, kPlateThickness, size.z + 2 * kPlateRim}, 0.07f, 3),
          kPlate, {centre.x, top - kPlateThickness * 0.5f, centre.z});
    Piece("Table", parent,
          engine::Models::Table({size.x + 2 * kTableMargin, size.z + 2 * kTableMargin}, kFelt),
          glm::vec4(1), {centre.x, top - kPlateThickness - 0.005f, centre.z});

    // Beside the dice tray, along the board's longer inner side.
    const bool wide = size.x >= size.z;
    const glm::vec3 offset =
        wide ? glm::vec3(size.x * 0.27f, 0, 0) : glm::vec3(0, 0, size.z * 0.27f);
    // On a 10 by 8 board the logo moves 2.7 along X and gets size 1.28; the 0.004 lift below keeps
    // it from flickering against the plate.
    const float logoSize = 0.16f * std::min(size.x, size.z);
    Logo(parent, centre + offset + glm::vec3(0, 0.004f, 0), logoSize);

    engine::GameObject* sun = engine::GameObject::Create("Sun", &parent);
    sun->GetTransform().SetEulerAngles({52, -32, 0});
    sun->AddComponent<engine::DirectionalLight>();
}

}  // namespace aqar
