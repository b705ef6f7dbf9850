#include "game/visuals/PieceVisuals.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/board/MarkerMaterial.h"
#include "game/players/PlayerBehavior.h"
#include "game/visuals/SquareVisual.h"

namespace aqar {

namespace {

constexpr float kTokenScale = 0.27f;
constexpr float kTileTop = 0.05f;

// A slim pawn: four tokens in the slots of an ordinary square (0.18 apart) stand clear of
// each other, base to base, and its tall neck keeps the heads apart from the board's view.
engine::Models::SharedMesh TokenMesh() {
    static const engine::Models::SharedMesh mesh = [] {
        engine::Mesh m;
        auto at = [](float y) { return glm::translate(glm::mat4(1.0f), {0, y, 0}); };
        m.Append(engine::Mesh::Frustum(0.30f, 0.28f, 0.09f, 40), at(0.045f));
        m.Append(engine::Mesh::Frustum(0.28f, 0.21f, 0.07f, 40), at(0.125f));
        m.Append(engine::Mesh::Frustum(0.19f, 0.085f, 0.56f, 40), at(0.44f));
        m.Append(engine::Mesh::Frustum(0.18f, 0.16f, 0.06f, 40), at(0.73f));
        m.Append(engine::Mesh::Sphere(0.165f, 32, 16), at(0.9f));
        return std::make_shared<const engine::Mesh>(std::move(m));
    }();
    return mesh;
}

engine::Models::SharedMesh MeshOf(MarkerModel model) {
    switch (model) {
        case MarkerModel::GARAGE:
            return engine::Models::GarageMesh();
        case MarkerModel::LOUNGE:
            return engine::Models::LoungeMesh();
        case MarkerModel::MARKET:
            return engine::Models::MarketMesh();
        default:
            return engine::Models::FlagMesh();
    }
}

// Each rung stands a little larger than the one before, all within the band.
float SizeOf(MarkerModel model) {
    switch (model) {
        case MarkerModel::GARAGE:
            return 0.36f;
        case MarkerModel::LOUNGE:
            return 0.38f;
        case MarkerModel::MARKET:
            return 0.36f;
        default:
            return 0.5f;
    }
}

SquareVisual* VisualOfParent(const engine::GameObject& root) {
    engine::GameObject* parent = root.GetParent();
    return parent ? parent->GetComponent<SquareVisual>() : nullptr;
}

}  // namespace

MarkerVisual* MarkerVisual::Add(engine::GameObject& root, MarkerModel model) {
    engine::GameObject* holder = engine::GameObject::Create("Model", &root);
    engine::GameObject* mesh = engine::GameObject::Create("Mesh", holder);
    mesh->GetTransform().SetLocalScale(glm::vec3(SizeOf(model)));
    mesh->AddComponent<engine::MeshFilter>(MeshOf(model));
    auto* visual = root.AddComponent<MarkerVisual>();
    visual->model = model;
    visual->renderer = mesh->AddComponent<engine::MeshRenderer>();
    // On a live root it woke, looked and went to rest before it had a renderer to colour.
    visual->Wake();
    return visual;
}

void MarkerVisual::Awake() {
    material_ = GetComponent<MarkerMaterial>();
    Place();
    Update();
}

void MarkerVisual::Place() {
    placedFaceDown_ = FaceDown();
    engine::GameObject* holder = gameObject()->FindChild("Model");
    if (!holder) return;
    engine::Transform& t = holder->GetTransform();
    // Undo the square's scale, so a flag is no flatter on a wide square than on a narrow one.
    const glm::vec3 lossy = transform().lossyScale();
    t.SetLocalScale({1.0f / std::max(lossy.x, 1e-3f), 1.0f / std::max(lossy.y, 1e-3f),
                     1.0f / std::max(lossy.z, 1e-3f)});
    const SquareVisual* square = VisualOfParent(*gameObject());
    if (!square) {
        t.SetLocalPosition({0, 0, 0});
        return;
    }
    // A mortgaged square lies face down, half a turn about its own z axis: the model then
    // takes the mirrored spot and turns back, so it still stands upright on the tile.
    const glm::vec3 mirror = placedFaceDown_ ? glm::vec3(-1, -1, 1) : glm::vec3(1);
    t.SetLocalPosition(mirror * square->markerSpot - transform().localPosition());
    t.SetLocalEulerAngles({0, 0, placedFaceDown_ ? 180.0f : 0.0f});
    if (engine::GameObject* mesh = holder->FindChild("Mesh"))
        mesh->GetTransform().SetLocalEulerAngles({0, square->markerYaw, 0});
}

bool MarkerVisual::FaceDown() const {
    const engine::GameObject* parent = gameObject()->GetParent();
    return parent && parent->GetTransform().up().y < 0.0f;
}

void MarkerVisual::Update() {
    // Till the square moves or the material comes or changes, each of which wakes this.
    Rest();
    if (FaceDown() != placedFaceDown_) Place();
    if (!renderer) return;
    if (!material_) material_ = GetComponent<MarkerMaterial>();
    const glm::vec4 color = material_ ? material_->color() : glm::vec4(1.0f);
    if (renderer->material().color != color) renderer->material().color = color;
}

namespace {
// A bankrupt player's token leaves the board: its body hides the moment the player is out.
class TokenBody : public engine::Component {
  protected:
    void Update() override {
        if (!player_) {
            engine::GameObject* root = gameObject()->GetParent();
            player_ = engine::HandleOf(root ? root->GetComponent<PlayerBehavior>() : nullptr);
        }
        const PlayerBehavior* player = player_.Get();
        if (player && player->isDead) gameObject()->SetActive(false);
    }

  private:
    engine::Handle<PlayerBehavior> player_;
};
}  // namespace

void AddTokenModel(engine::GameObject& root, glm::vec4 color) {
    engine::GameObject* body = engine::GameObject::Create("Body", &root);
    body->AddComponent<TokenBody>();
    body->GetTransform().SetLocalPosition({0, kTileTop, 0});
    body->GetTransform().SetLocalScale(glm::vec3(kTokenScale));
    body->AddComponent<engine::MeshFilter>(TokenMesh());
    body->AddComponent<engine::MeshRenderer>(engine::Material(color));
}

}  // namespace aqar
