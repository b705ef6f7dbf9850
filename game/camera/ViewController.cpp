#include "game/camera/ViewController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraController.h"
#include "game/events/GameEventListener.h"

namespace aqar {

void ViewController::Awake() {
    if (!cameraController)
        cameraController = gameObject()->GetComponentInChildren<CameraController>(true);
    if (cameraController)
        isoZoom = cameraController->GetCameraSize();
    else
        engine::Log::Warning("ViewController found no CameraController below its rig");
    isoPostion = transform().position();
    isoAngles = transform().eulerAngles();
    AttachListeners();
}

void ViewController::AttachListeners() {
    const std::vector<GameEventListener*> listeners =
        gameObject()->GetComponents<GameEventListener>();
    if (listeners.size() < 2)
        engine::Log::Warning("ViewController lacks some of its listener components");
    auto at = [&](std::size_t i) { return i < listeners.size() ? listeners[i] : nullptr; };
    onEnterTradeListener = at(0);
    onCancelTradeListener = at(1);
    if (onEnterTradeListener)
        onEnterTradeListener->response.AddListener(
            [this](engine::Component*, const Payload&) { ChangeToTopView(); });
    if (onCancelTradeListener)
        onCancelTradeListener->response.AddListener(
            [this](engine::Component*, const Payload&) { ChangeToIsometric(); });
}

void ViewController::ChangeView() {
    if (isTop)
        ChangeToIsometric();
    else
        ChangeToTopView();
}

void ViewController::ChangeToTopView() {
    isTop = true;
    AnimateTo(topPosition, topAngles, TopZoom);
}

void ViewController::ChangeToIsometric() {
    isTop = false;
    AnimateTo(isoPostion, isoAngles, isoZoom);
}

void ViewController::AnimateTo(glm::vec3 position, glm::vec3 angles, float zoom) {
    move_.Kill();
    rotate_.Kill();
    zoom_.Kill();
    engine::Transform& rig = transform();
    move_ = engine::Tweens::Move(rig, position, duration);
    rotate_ = engine::Tweens::Rotate(rig, angles, duration);
    if (!cameraController) return;
    CameraController* controller = cameraController;
    zoom_ = engine::Tweens::To([controller] { return controller->GetCameraSize(); },
                               [controller](float size) { controller->SetCameraSize(size); }, zoom,
                               duration)
                .SetLink(controller->gameObject());
}

}  // namespace aqar
