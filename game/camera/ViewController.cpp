/*
 * Switches the rig between two stored poses by running tweens for position, rotation and camera
 * size. A button or a trading event picks the target, and isTop flips as the change starts, so it
 * names the view being headed for. Each frame the camera's pixel size is compared with the last
 * framed one; a difference replaces the stored framing and restarts a running change towards it.
 * The start pose is captured at creation, so the rig must be in place by then.
 */
#include "game/camera/ViewController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraController.h"
#include "game/events/Channels.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"

namespace aqar {

void ViewController::Awake() {
    if (!cameraController)
        cameraController = gameObject()->GetComponentInChildren<CameraController>(true);
    // The size is right even if the controller's own Awake has not run, because its getter looks
    // the camera up itself.
    if (cameraController)
        isoZoom = cameraController->GetCameraSize();
    else
        engine::Log::Warning("ViewController found no CameraController below its rig");
    isoPostion = transform().position();
    isoAngles = transform().eulerAngles();
    if (const engine::Camera* cam = cameraController ? cameraController->Cam() : nullptr)
        framedScreen_ = {cam->pixelWidth(), cam->pixelHeight()};
    AttachListeners();
}

void ViewController::Update() {
    const engine::Camera* cam = cameraController ? cameraController->Cam() : nullptr;
    // Without frameFor the remembered size is left alone, so a function set later still notices an
    // earlier change.
    if (!cam || !frameFor) return;
    const glm::ivec2 screen{cam->pixelWidth(), cam->pixelHeight()};
    if (screen != framedScreen_) Reframe(screen);
}

void ViewController::Reframe(glm::ivec2 screen) {
    framedScreen_ = screen;
    const ViewFraming views = frameFor(screen);
    // The player's zoom stays the same share of the view they are in or heading for.
    const float from = isTop ? TopZoom : isoZoom;
    // The old and new sizes are both taken before the fields below are overwritten.
    const float to = isTop ? views.topZoom : views.isoZoom;
    const float size = cameraController->GetCameraSize();
    isoPostion = views.isoPosition;
    isoZoom = views.isoZoom;
    TopZoom = views.topZoom;
    const bool changing = move_.IsPlaying() || rotate_.IsPlaying() || zoom_.IsPlaying();
    // If the view goes from 4.5 to 6, a camera zoomed in to 3 ends at 4.
    if (from > 0 && size > 0) cameraController->SetCameraSize(size * to / from);
    // Lets the camera's clamp in each frame accept a top view wider than the start view, which
    // Refit makes the normal limit.
    cameraController->beyondMax = views.tradingTopZoom;
    cameraController->Refit(views.isoZoom);
    if (changing) {
        // The running change heads for the new framing from where it is now.
        if (isTop)
            ChangeToTopView();
        else
            ChangeToIsometric();
    } else if (!isTop) {
        // A resting top view needs no move, since the new framing leaves topPosition unchanged.
        transform().SetPosition(isoPostion);
    }
}

namespace {
using Slot = ListenerSlot<ViewController>;
// The order of the entries is the listeners' numbering, so swapping them renumbers both.
constexpr Slot kListeners[] = {
    {&Channels::OnEnterTrade, "onEnterTradeListener", &ViewController::onEnterTradeListener},
    {&Channels::OnCancelTrading, "onCancelTradeListener", &ViewController::onCancelTradeListener},
};
}  // namespace

ListenerTable<ViewController> ViewController::Listeners() {
    return kListeners;
}

void ViewController::AttachListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "ViewController", Listeners());
    Listen(onEnterTradeListener, Ch::OnEnterTrade, [this](C*) { ChangeToTopView(); });
    Listen(onCancelTradeListener, Ch::OnCancelTrading, [this](C*) { ChangeToIsometric(); });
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
    // Stop the old tweens first, or two would write the same rig and size at once.
    move_.Kill();
    rotate_.Kill();
    zoom_.Kill();
    engine::Transform& rig = transform();
    move_ = engine::Tweens::Move(rig, position, duration);
    rotate_ = engine::Tweens::Rotate(rig, angles, duration);
    if (!cameraController) return;
    CameraController* controller = cameraController;
    // Both lambdas hold a bare pointer to the controller, so the tween is linked to that
    // controller's object.
    zoom_ = engine::Tweens::To([controller] { return controller->GetCameraSize(); },
                               [controller](float size) { controller->SetCameraSize(size); }, zoom,
                               duration)
                .SetLink(controller->gameObject());
}

}  // namespace aqar
