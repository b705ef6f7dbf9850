#include "game/scenes/CameraBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraController.h"
#include "game/camera/ViewController.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"

namespace aqar {

namespace {

constexpr float kMargin = 1.06f;         // a little table around the board in the top view
constexpr float kMinSize = 0.5f;         // an empty board still gets a usable view
constexpr float kStandOff = 5.0f;        // beyond the board's reach, well inside the far plane
constexpr float kClosestZoomShare = 3;   // closest zoom shows a third of the start view
constexpr float kLeastFreeShare = 0.3f;  // margins that leave less than this are dropped

// The HUD's layout in its reference pixels (1920x1080): the roll button's top edge above the
// bottom, the panels' outer margins, and the air the board keeps from them.
constexpr glm::vec2 kHudReference{1920, 1080};
constexpr float kRollButtonTop = 205;
constexpr float kAir = 24;
// The trading screen's panels stand in strips this wide at the left and right edges.
constexpr float kTradingStrip = 258;
// Windows between these shapes keep the top view's board clear of those strips: wider ones
// have room beside it, upright ones would leave it too small.
constexpr float kLeastStripAspect = 0.75f;
constexpr float kMostStripAspect = 1.5f;

// Where the rig stands to look at the board's centre from these angles.
glm::vec3 PoseFacing(const BoardBounds& bounds, glm::vec3 angles) {
    const glm::vec3 forward = engine::Transform::EulerToQuat(angles) * glm::vec3(0, 0, 1);
    const float reach = glm::length(bounds.size()) * 0.5f + kStandOff;
    return bounds.centre() - forward * reach;
}

// How far the box reaches from its centre along the camera's right and up.
glm::vec2 HalfExtent(const BoardBounds& bounds, glm::vec3 angles) {
    const glm::quat q = engine::Transform::EulerToQuat(angles);
    const glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    const glm::vec3 half = bounds.size() * 0.5f;
    glm::vec2 reach{0.0f};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 d{(corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                          (corner & 4) ? half.z : -half.z};
        reach = glm::max(reach, glm::vec2(std::abs(glm::dot(d, right)), std::abs(glm::dot(d, up))));
    }
    return reach;
}

}  // namespace

glm::ivec2 CameraBuilder::CurrentScreen() {
    return glm::ivec2(glm::round(engine::Canvas::ScreenSize()));
}

float CameraBuilder::FramingSize(const BoardBounds& bounds, glm::vec3 angles, float aspect) {
    const glm::vec2 reach = HalfExtent(bounds, angles);
    return std::max(reach.y, reach.x / aspect);
}

CameraBuilder::Framing CameraBuilder::Frame(const BoardBounds& bounds, glm::vec3 angles,
                                            glm::ivec2 screen, const Margins& margins) {
    const glm::vec2 pixels = glm::max(glm::vec2(screen), glm::vec2(1));
    glm::vec2 free{1.0f - (margins.left + margins.right) / pixels.x,
                   1.0f - (margins.bottom + margins.top) / pixels.y};
    glm::vec2 offCentre{(margins.left - margins.right) * 0.5f,
                        (margins.bottom - margins.top) * 0.5f};
    if (free.x < kLeastFreeShare || free.y < kLeastFreeShare) {
        free = glm::vec2(1.0f);
        offCentre = glm::vec2(0.0f);
    }
    const glm::vec2 reach = HalfExtent(bounds, angles);
    const float aspect = pixels.x / pixels.y;
    Framing framing;
    framing.size = std::max(reach.y / free.y, reach.x / (aspect * free.x));
    // The box's centre shows offCentre pixels from the screen's: the camera moves the other way.
    framing.shift = -offCentre * (2.0f * framing.size / pixels.y);
    return framing;
}

float CameraBuilder::TradingFreeShare(glm::ivec2 screen) {
    const glm::vec2 pixels = glm::max(glm::vec2(screen), glm::vec2(1));
    const float scale = std::sqrt(pixels.x / kHudReference.x * pixels.y / kHudReference.y);
    const float free = 1.0f - 2.0f * (kTradingStrip + kAir) * scale / pixels.x;
    const float aspect = pixels.x / pixels.y;
    if (aspect < kLeastStripAspect || aspect > kMostStripAspect || free < kLeastFreeShare)
        return 1.0f;
    return free;
}

// On a narrow window the top view (the trading screen's) needs more than the whole board on
// screen to keep the board between the panels' strips.
float CameraBuilder::TopBetweenStrips(const BoardBounds& bounds, glm::ivec2 screen) {
    const glm::vec2 pixels = glm::max(glm::vec2(screen), glm::vec2(1));
    const float free = TradingFreeShare(screen);
    if (free >= 1.0f) return 0.0f;
    return HalfExtent(bounds, kTopAngles).x / (pixels.x / pixels.y * free);
}

CameraBuilder::Margins CameraBuilder::HudMargins(glm::ivec2 screen) {
    const glm::vec2 pixels = glm::max(glm::vec2(screen), glm::vec2(1));
    // The canvas scales its layout by the geometric mean of the width and height ratios.
    const float scale = std::sqrt(pixels.x / kHudReference.x * pixels.y / kHudReference.y);
    Margins m;
    m.left = m.right = m.top = kAir * scale;
    m.bottom = (kRollButtonTop + kAir) * scale;
    return m;
}

ViewFraming CameraBuilder::FrameViews(const BoardBounds& bounds, glm::ivec2 screen) {
    const glm::ivec2 framed = glm::max(screen, glm::ivec2(1));
    const float aspect = float(framed.x) / float(framed.y);
    const float topSize = std::max(kMinSize, kMargin * FramingSize(bounds, kTopAngles, aspect));
    const Framing iso = Frame(bounds, kIsoAngles, framed, HudMargins(framed));
    const float size = std::max(topSize, iso.size);
    // A larger size than the iso framing asked for (a board seen best from above) keeps the
    // board in the same spot of the screen: the shift grows with the size.
    const glm::vec2 shift = iso.size > 0 ? iso.shift * (size / iso.size) : glm::vec2(0.0f);
    const glm::quat q = engine::Transform::EulerToQuat(kIsoAngles);
    ViewFraming views;
    views.isoZoom = size;
    const float strips = TopBetweenStrips(bounds, framed);
    views.topZoom = std::max(topSize, strips);
    views.tradingTopZoom = strips > size ? strips : 0.0f;
    views.isoPosition = PoseFacing(bounds, kIsoAngles) + q * glm::vec3(shift.x, shift.y, 0.0f);
    return views;
}

ViewController* CameraBuilder::Build(engine::GameObject* parent, const BoardBounds& bounds,
                                     glm::ivec2 screen) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig", parent);
    rig->SetActive(false);  // configured in full before any creation step reads it
    rig->GetTransform().SetEulerAngles(kIsoAngles);

    engine::GameObject* cameraObject =
        engine::GameObject::Create(engine::Camera::kMainCameraName, rig);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetScreenSize(screen.x, screen.y);
    const ViewFraming framing =
        FrameViews(bounds, glm::ivec2(camera->pixelWidth(), camera->pixelHeight()));
    camera->SetOrthographicSize(framing.isoZoom);
    rig->GetTransform().SetPosition(framing.isoPosition);
    auto* controller = cameraObject->AddComponent<CameraController>();
    controller->cam = camera;
    controller->zoomOutMax = framing.isoZoom;
    controller->beyondMax = framing.tradingTopZoom;
    controller->zoomOutMin = framing.isoZoom / kClosestZoomShare;

    auto* view = rig->AddComponent<ViewController>();
    view->topPosition = PoseFacing(bounds, kTopAngles);
    view->topAngles = kTopAngles;
    view->TopZoom = framing.topZoom;
    view->cameraController = controller;
    view->frameFor = [bounds](glm::ivec2 size) { return FrameViews(bounds, size); };
    AddListeners(*rig, ViewController::Listeners());

    rig->SetActive(true);
    return view;
}

}  // namespace aqar
