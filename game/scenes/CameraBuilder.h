#pragma once
// Builds the camera rig: "CameraRig" with its ViewController and the listeners for
// OnEnterTrade and OnCancelTrading in that order, and below it "Main Camera" with the
// orthographic camera and its CameraController. The rig starts in an isometric pose framing
// the whole board, and the top view frames it too. The start size is never below the top
// view's, so the start view stays the widest zoom and the pan area holds the top view.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/camera/BoardBounds.h"

namespace aqar {

class ViewController;

class CameraBuilder {
  public:
    // Down the board's diagonal, foreshortening its three axes alike.
    static constexpr glm::vec3 kIsoAngles{35.264f, 45.0f, 0.0f};
    static constexpr glm::vec3 kTopAngles{90.0f, 0.0f, 0.0f};
    static constexpr glm::ivec2 kScreen{1920, 1080};

    // Under parent (null: a root of the scene being built). screen gives the aspect framed;
    // a size that is not positive keeps the camera's default.
    static ViewController* Build(engine::GameObject* parent, const BoardBounds& bounds,
                                 glm::ivec2 screen = kScreen);
    // The orthographic size at which a camera with these angles sees the whole box.
    static float FramingSize(const BoardBounds& bounds, glm::vec3 angles, float aspect);
};

}  // namespace aqar
