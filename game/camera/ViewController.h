#pragma once
// Moves the camera rig between the isometric pose it has at creation and a top-down pose,
// animating the rig's world position and rotation and the camera's size together. Trading
// turns the view top-down (OnEnterTrade, listener 0) and back (OnCancelTrading, listener 1).

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/events/ListenerTable.h"

namespace aqar {

class CameraController;
class GameEventListener;

// The start and top views' poses and sizes that frame the board on one screen size.
struct ViewFraming {
    glm::vec3 isoPosition{0.0f};
    float isoZoom = 0.0f;
    float topZoom = 0.0f;
    // Where the trading panels' strips ask the top view for more than the start view (a
    // narrow window), that size; else 0.
    float tradingTopZoom = 0.0f;
};

class ViewController : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<ViewController> Listeners();
    glm::vec3 topPosition{0.0f, 6.0f, 0.2f};
    glm::vec3 topAngles{90.0f, 0.0f, 0.0f};
    float TopZoom = 4.5f;
    // Taken from the rig and its camera at creation.
    glm::vec3 isoPostion{0.0f};
    glm::vec3 isoAngles{0.0f};
    float isoZoom = 0.0f;
    float duration = 1.0f;
    CameraController* cameraController = nullptr;  // on a descendant, so it lives as long
    bool isTop = false;
    GameEventListener* onEnterTradeListener = nullptr;
    GameEventListener* onCancelTradeListener = nullptr;
    // The framing for a screen size. When the camera's screen changes the views take the one
    // for the new size; without it they stay as built.
    std::function<ViewFraming(glm::ivec2)> frameFor;

    // For a view button.
    void ChangeView();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Reframe(glm::ivec2 screen);
    void ChangeToTopView();
    void ChangeToIsometric();
    void AnimateTo(glm::vec3 position, glm::vec3 angles, float zoom);
    void AttachListeners();

    // The running view change, stopped where it is when another one starts.
    engine::Tween move_, rotate_, zoom_;
    glm::ivec2 framedScreen_{0};
};

}  // namespace aqar
