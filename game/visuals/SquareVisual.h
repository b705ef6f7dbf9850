#pragma once
// What a square looks like: its tile with the group's band, the deed's name and price (or the
// square's caption and emblem), and the mortgaged back face. It sits on the square's object;
// the pieces live in a tree of their own (the square's children are its markers, and its
// scale is the tap box's), which follows the square's pose whenever it changes, flips included,
// and shows the square's lit or dimmed colour whenever the square changes it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/content/ContentDefs.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
class TextLabel3D;
}  // namespace engine

namespace aqar {

class SquareBehavior;

class SquareVisual : public engine::Component {
  public:
    // Builds the square's pieces under container; cameraAngles is the view the texts are
    // turned to be read from.
    static SquareVisual* Build(SquareBehavior& square, const SquareDef& def,
                               engine::GameObject& container, glm::vec3 cameraAngles);

    // The middle of the band's top, in the square's own (scaled) frame.
    glm::vec3 bandSpot{0.0f, 0.55f, 0.0f};
    // Where an ownership marker stands, in the same frame: on the band, or on a far side of
    // the board just inside it, where the model hides none of the tile's texts.
    glm::vec3 markerSpot{0.0f, 0.5f, 0.0f};
    // A marker model's yaw in the square's frame, so that every marker shows its front to
    // the camera whichever side of the board it stands on.
    float markerYaw = 0.0f;

    SquareBehavior* square = nullptr;
    engine::Handle<engine::GameObject> pieces;  // the root of the square's pieces
    // The colour last shown; the square's material colour multiplies every piece's own colour.
    glm::vec4 shownColor{1.0f};

    // Records a piece with its own colour, to be dimmed and lit with the tile.
    void Track(engine::MeshRenderer* renderer);
    void Track(engine::TextLabel3D* label);
    void Track(engine::SpriteRenderer* sprite);
    void ApplyColor(glm::vec4 color);
    // Puts the pieces where the square is now.
    void FollowSquare();

  protected:
    void Update() override;

  private:
    struct Piece {
        engine::MeshRenderer* mesh = nullptr;
        engine::TextLabel3D* label = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        glm::vec4 base{1.0f};
    };
    std::vector<Piece> pieces_;
    // The transform versions of the square and of the pieces' root at the last follow.
    std::uint64_t squareVersion_ = 0;
    std::uint64_t piecesVersion_ = 0;
};

}  // namespace aqar
