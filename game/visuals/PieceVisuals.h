#pragma once
// The look of the pieces that come and go on the board: the players' tokens, and the
// ownership markers with the three addon models, in their owner's colour.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace aqar {

class MarkerMaterial;

enum class MarkerModel { FLAG, GARAGE, LOUNGE, MARKET };

// On a marker's root, beside its MarkerMaterial: the model stands on the band of the square
// it is placed on, in its true proportions whatever the square's scale, and takes the
// marker's colour each time the square hands a new one over.
class MarkerVisual : public engine::Component {
  public:
    // Adds the model (under a "Model" child) and this component to a marker's root.
    static MarkerVisual* Add(engine::GameObject& root, MarkerModel model);

    MarkerModel model = MarkerModel::FLAG;
    engine::MeshRenderer* renderer = nullptr;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Place();
    bool FaceDown() const;  // the square it stands on lies face down
    MarkerMaterial* material_ = nullptr;
    bool placedFaceDown_ = false;
};

// A token's body under the player's object: a pawn in the player's colour standing on the
// square's top face.
void AddTokenModel(engine::GameObject& root, glm::vec4 color);

}  // namespace aqar
