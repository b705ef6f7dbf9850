#pragma once
// Builds the camera rig: "CameraRig" with its ViewController and the listeners for
// OnEnterTrade and OnCancelTrading in that order, and below it "Main Camera" with the
// orthographic camera and its CameraController. The rig starts in an isometric pose framing
// the whole board inside the part of the screen the HUD leaves free (its roll and turn
// buttons along the bottom, its panels in the corners), and the top view frames the board on
// the whole screen. The start size is never below the top view's, so the start view stays the
// widest zoom and the pan area holds the top view.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/camera/BoardBounds.h"
#include "game/camera/ViewAngles.h"
#include "game/camera/ViewController.h"

namespace aqar {

class CameraBuilder {
  public:
    static constexpr glm::vec3 kIsoAngles = ViewAngles::kIso;
    static constexpr glm::vec3 kTopAngles = ViewAngles::kTop;
    static constexpr glm::ivec2 kScreen{1920, 1080};

    // Screen strips kept clear of the board, in screen pixels from each edge.
    struct Margins {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    // Where a camera with some angles sees the whole box inside the screen less its margins:
    // the orthographic size, and the camera's shift off the box's centre (along its right and
    // up) that puts the box in the middle of the free part.
    struct Framing {
        float size = 0;
        glm::vec2 shift{0.0f};
    };

    // The screen the HUD lays itself out on now (the window's, once one is open).
    static glm::ivec2 CurrentScreen();

    // Under parent (null: a root of the scene being built). screen gives the aspect framed
    // and the HUD's size on it; a size that is not positive keeps the camera's default.
    static ViewController* Build(engine::GameObject* parent, const BoardBounds& bounds,
                                 glm::ivec2 screen = CurrentScreen());
    // The orthographic size at which a camera with these angles sees the whole box.
    static float FramingSize(const BoardBounds& bounds, glm::vec3 angles, float aspect);
    static Framing Frame(const BoardBounds& bounds, glm::vec3 angles, glm::ivec2 screen,
                         const Margins& margins);
    // What the Main scene's HUD covers along the screen's edges, with a little air.
    static Margins HudMargins(glm::ivec2 screen);
    // The share of the screen's width between the trading panels' strips at its edges, for
    // windows from 3:4 to 3:2; 1 for others, which keep the top view's board as it is.
    static float TradingFreeShare(glm::ivec2 screen);
    // The top view's size that keeps the board within that share of the width; 0 for none.
    static float TopBetweenStrips(const BoardBounds& bounds, glm::ivec2 screen);
    // The start and top views for a screen of this size: what Build sets up, and what the rig
    // takes again when the window changes size.
    static ViewFraming FrameViews(const BoardBounds& bounds, glm::ivec2 screen);
};

}  // namespace aqar
