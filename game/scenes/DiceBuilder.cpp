#include "game/scenes/DiceBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Models.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/players/DiceController.h"
#include "game/players/DiceRotations.h"
#include "game/players/DiceStat.h"

namespace aqar {

namespace {

constexpr float kWallThickness = 0.2f;
constexpr float kFloorThickness = 0.2f;
constexpr glm::vec4 kDieColor{0.98f, 0.97f, 0.93f, 1.0f};

struct DieSetup {
    const char* name;
    glm::vec3 rest;
    glm::vec3 force;
    glm::vec3 show;
};

// Thrown from the -X end, up and across, fanning out a little so the dice seldom meet;
// presented side by side across an isometric view's line of sight, above the tray. The throw
// is strong enough to bounce off the walls: gentler ones too often land on the face that was
// up at the start.
constexpr std::array<DieSetup, 2> kDice{{
    {"Die1", {-1.2f, 0.175f, -0.35f}, {270.0f, 285.0f, 20.0f}, {-0.4f, 1.0f, 0.4f}},
    {"Die2", {-1.2f, 0.175f, 0.35f}, {270.0f, 285.0f, -20.0f}, {0.4f, 1.0f, -0.4f}},
}};

engine::GameObject* Marker(engine::GameObject* die, int value) {
    const glm::vec3 normal = DiceRotations::FaceNormal(value);
    engine::GameObject* marker = engine::GameObject::Create("Side" + std::to_string(value), die);
    marker->GetTransform().SetLocalPosition(normal * (DiceBuilder::kModelSide * 0.5f));
    return marker;
}

// The shared die model, turned (and, where the two disagree on handedness, mirrored) so that
// its face of each value lies where the markers say that value is.
const engine::Models::SharedMesh& DieMesh() {
    static const engine::Models::SharedMesh mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->Append(*engine::Models::DieMesh(), glm::mat4(DiceBuilder::ModelToDie()));
        return engine::Models::SharedMesh(std::move(m));
    }();
    return mesh;
}

engine::GameObject* Block(const char* name, engine::GameObject* parent, glm::vec3 position,
                          glm::vec3 size, int layer, float friction, float bounce) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->GetTransform().SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>(size);
    box->SetLayer(layer);
    box->SetFriction(friction);
    box->SetBounciness(bounce);
    return o;
}

void BuildTray(engine::GameObject* parent) {
    engine::GameObject* tray = engine::GameObject::Create("DiceTray", parent);
    const glm::vec2 in = DiceBuilder::kTraySize;
    const float h = DiceBuilder::kWallHeight, t = kWallThickness;
    const int wall = engine::Physics::kIgnoreRaycastLayer;
    Block("Floor", tray, {0, -kFloorThickness * 0.5f, 0},
          {in.x + 2 * t, kFloorThickness, in.y + 2 * t}, engine::Physics::kDefaultLayer, 0.6f,
          0.2f);
    const float x = (in.x + t) * 0.5f, z = (in.y + t) * 0.5f;
    Block("WallEast", tray, {x, h * 0.5f, 0}, {t, h, in.y + 2 * t}, wall, 0.2f, 0.4f);
    Block("WallWest", tray, {-x, h * 0.5f, 0}, {t, h, in.y + 2 * t}, wall, 0.2f, 0.4f);
    Block("WallNorth", tray, {0, h * 0.5f, z}, {in.x, h, t}, wall, 0.2f, 0.4f);
    Block("WallSouth", tray, {0, h * 0.5f, -z}, {in.x, h, t}, wall, 0.2f, 0.4f);
    // A lid closes the box: a die that jumps the walls would fall for ever.
    Block("Lid", tray, {0, h + t * 0.5f, 0}, {in.x + 2 * t, t, in.y + 2 * t}, wall, 0.2f, 0.4f);
}

}  // namespace

glm::mat3 DiceBuilder::ModelToDie() {
    // Opposite faces follow from these three; both frames are signed axis permutations, so
    // the inverse of the model's is its transpose.
    glm::mat3 model, die;
    for (int i = 0; i < 3; ++i) {
        model[i] = engine::Models::DieFaceNormal(i + 1);
        die[i] = DiceRotations::FaceNormal(i + 1);
    }
    return die * glm::transpose(model);
}

engine::GameObject* DiceBuilder::BuildDie(const char* name, engine::GameObject* parent,
                                          glm::vec3 position) {
    engine::GameObject* die = engine::GameObject::Create(name, parent);
    const bool wasActive = die->activeSelf();
    die->SetActive(false);
    auto* stat = die->AddComponent<DiceStat>();
    engine::Transform& t = die->GetTransform();
    t.SetPosition(position);
    t.SetLocalScale(glm::vec3(stat->startScale));

    // Resting dice sit out of the physics until thrown.
    auto* body = die->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    body->SetDrag(0.05f);
    body->SetAngularDrag(0.5f);
    auto* box = die->AddComponent<engine::BoxCollider>(glm::vec3(kModelSide));
    box->SetFriction(0.2f);
    box->SetBounciness(0.25f);

    engine::GameObject* shell = engine::Models::Create("Body", DieMesh(), kDieColor, die);
    shell->GetTransform().SetLocalScale(glm::vec3(kModelSide));
    for (int value = 1; value <= 6; ++value)
        stat->diceSides[static_cast<std::size_t>(value - 1)] = Marker(die, value)->GetHandle();
    die->SetActive(wasActive);
    return die;
}

DiceController* DiceBuilder::Build(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("DiceController", parent);
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    auto* controller = object->AddComponent<DiceController>();
    AddListeners(*object, DiceController::Listeners());
    BuildTray(object);
    DiceStat* dice[2];
    for (std::size_t i = 0; i < kDice.size(); ++i) {
        const DieSetup& setup = kDice[i];
        dice[i] = BuildDie(setup.name, object, setup.rest)->GetComponent<DiceStat>();
        dice[i]->throwForce = setup.force;
        dice[i]->showPosition = setup.show;
    }
    controller->die1 = dice[0];
    controller->die2 = dice[1];
    object->SetActive(wasActive);
    return controller;
}

}  // namespace aqar
