/*
 * Turns pointer, touch and wheel input into a camera position and orthographic size held within
 * limits. Each frame a new press records the world point it grabbed, then two fingers zoom or one
 * pointer drags, and the wheel step runs last even when the wheel is still. That last step clamps
 * size and position again, so a size set from outside is pulled into range by the next frame. The
 * pan rectangle is in the parent's frame while pointer points are in world space, so drags convert
 * between them.
 */
#include "game/camera/CameraController.h"

#include <algorithm>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace aqar {

namespace {

constexpr float kPinchSpeed = 0.01f;  // size units per screen pixel of finger spread

// Low end first, so an inverted range yields the low end below it and the high end above.
float ClampRange(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// A view wider than the pan area (the top view on a narrow window) sits in its middle.
float ClampInside(float value, float low, float high) {
    // With an area from -8 to 8 and a half width of 10, low is 2 and high is -2, so the result is
    // 0.
    return low > high ? (low + high) / 2.0f : ClampRange(value, low, high);
}

}  // namespace

void CameraController::Awake() {
    if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
    if (!cam) {
        engine::Log::Warning("CameraController has no camera on its object");
        return;
    }
    const float size = cam->orthographicSize();
    const float halfWidth = size * cam->aspect();
    const glm::vec3 p = transform().localPosition();
    minX = p.x - halfWidth;
    maxX = p.x + halfWidth;
    minY = p.y - size;
    maxY = p.y + size;
}

void CameraController::Update() {
    if (!cam) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        pressOnBoard_ = !IsMouseOverUI();
        regrab_ = false;
        if (pressOnBoard_) touchStart = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    }
    if (engine::Input::touchCount() >= 2) {
        Pinch();
    } else if (engine::Input::GetMouseButton(0) && !IsMouseOverUI() && pressOnBoard_) {
        Drag();
    }
    Zoom(engine::Input::GetAxis("Mouse ScrollWheel"));
}

void CameraController::Pinch() {
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const float previous =
        glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
    const float current = glm::length(t0.position - t1.position);
    regrab_ = true;
    // A spread growing from 200 to 250 pixels gives 0.5, which Zoom takes off the size, so the
    // view closes in.
    Zoom((current - previous) * kPinchSpeed);
}

void CameraController::Drag() {
    const glm::vec3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    if (regrab_) {
        touchStart = w;
        regrab_ = false;
        return;
    }
    engine::Transform& t = transform();
    // touchStart stays as it was: moving by the difference puts the grabbed point back under the
    // pointer, unless the clamp stops the camera short.
    t.SetLocalPosition(ClampCamera(t.localPosition() + WorldToParentOffset(touchStart - w)));
}

void CameraController::Zoom(float increment) {
    if (!cam) return;
    // A still wheel must not shrink a view that beyondMax permits; the first real zoom step does
    // bring it back to zoomOutMax.
    const float widest = increment != 0.0f ? zoomOutMax : std::max(zoomOutMax, beyondMax);
    cam->SetOrthographicSize(ClampRange(cam->orthographicSize() - increment, zoomOutMin, widest));
    transform().SetLocalPosition(ClampCamera(transform().localPosition()));
}

glm::vec3 CameraController::ClampCamera(glm::vec3 t) const {
    const float size = GetCameraSize();
    const float halfWidth = cam ? size * cam->aspect() : 0.0f;
    // The view's centre stays at least half a view from each edge, and local z is reset to 0.
    return {ClampInside(t.x, minX + halfWidth, maxX - halfWidth),
            ClampInside(t.y, minY + size, maxY - size), 0.0f};
}

bool CameraController::IsMouseOverUI() const {
    return engine::Input::IsPointerOverWidget();
}

void CameraController::SetCameraSize(float value) {
    if (engine::Camera* c = Cam()) c->SetOrthographicSize(value);
}

float CameraController::GetCameraSize() const {
    const engine::Camera* c = Cam();
    return c ? c->orthographicSize() : 0.0f;
}

void CameraController::Refit(float widestSize) {
    engine::Camera* c = Cam();
    if (!c || !(widestSize > 0)) return;
    // Scale the low end while zoomOutMax still holds the old value: with 1.5 and 4.5, a widest
    // size of 6 gives a low end of 2.
    if (zoomOutMax > 0) zoomOutMin *= widestSize / zoomOutMax;
    zoomOutMax = widestSize;
    const float halfWidth = widestSize * c->aspect();
    const glm::vec2 centre{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
    minX = centre.x - halfWidth;
    maxX = centre.x + halfWidth;
    minY = centre.y - widestSize;
    maxY = centre.y + widestSize;
    c->SetOrthographicSize(ClampRange(c->orthographicSize(), zoomOutMin, zoomOutMax));
    transform().SetLocalPosition(ClampCamera(transform().localPosition()));
}

engine::Camera* CameraController::Cam() const {
    return cam ? cam : gameObject()->GetComponent<engine::Camera>();
}

glm::vec3 CameraController::WorldToParentOffset(glm::vec3 offset) const {
    const engine::Transform* parent = transform().parent();
    if (!parent) return offset;
    // The 3x3 part leaves out the parent's translation, which must not shift an offset.
    const glm::mat3 toWorld(parent->LocalToWorldMatrix());
    const float det = glm::determinant(toWorld);
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return offset;  // a squashed rig
    return glm::inverse(toWorld) * offset;
}

}  // namespace aqar
