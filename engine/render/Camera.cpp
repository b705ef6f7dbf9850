/*
 * Keeps a list of enabled cameras and converts between screen pixels, world space and clip space
 * for an orthographic view. The point conversions and both matrices are computed on demand from
 * the object's transform and the stored size, aspect and clip planes, so there is no cached matrix
 * to refresh after a change.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A static inside a function is built on first use, so the list exists whichever camera is enabled
// first.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}
}  // namespace

// The name is compared on each call, so renaming an object takes effect at once.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->GetName() == kMainCameraName) return c;
    return nullptr;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

void Camera::SetOrthographicSize(float size) {
    if (Positive(size)) orthographicSize_ = size;
}

void Camera::SetAspect(float aspect) {
    if (Positive(aspect)) aspect_ = aspect;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // A near plane at or behind the camera is accepted, since an orthographic view divides by no
    // depth; only the order matters.
    if (!std::isfinite(nearPlane) || !std::isfinite(farPlane) || nearPlane >= farPlane) return;
    near_ = nearPlane;
    far_ = farPlane;
}

void Camera::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    pixelWidth_ = width;
    pixelHeight_ = height;
    // This replaces an aspect given to SetAspect, so a custom one has to be set again after a
    // resize.
    aspect_ = static_cast<float>(width) / static_cast<float>(height);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect_;
    // Pixels become -1 to 1, then world units: with the default size 5 and 1920 pixels at 16:9, x
    // = 480 gives -0.5, about -4.44 units along right.
    const float x = (2.0f * screen.x / static_cast<float>(pixelWidth_) - 1.0f) * halfWidth;
    const float y = (2.0f * screen.y / static_cast<float>(pixelHeight_) - 1.0f) * halfHeight;
    const Transform& t = transform();
    return t.position() + t.right() * x + t.up() * y + t.forward() * screen.z;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
    return ScreenToWorldPoint(glm::vec3(screen, 0.0f));
}

// The inverse of ScreenToWorldPoint: dot products with the camera's unit axes undo its sums, and z
// comes back as the distance along forward.
glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const Transform& t = transform();
    const glm::vec3 d = world - t.position();
    const float x = glm::dot(d, t.right()) / (orthographicSize_ * aspect_);
    const float y = glm::dot(d, t.up()) / orthographicSize_;
    return {(x + 1.0f) * 0.5f * static_cast<float>(pixelWidth_),
            (y + 1.0f) * 0.5f * static_cast<float>(pixelHeight_), glm::dot(d, t.forward())};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return {ScreenToWorldPoint(glm::vec3(screen, near_)), glm::normalize(transform().forward())};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 right = t.right(), up = t.up(), back = -t.forward(), eye = t.position();
    glm::mat4 view(1.0f);  // rows: right, up, back; glm indexes [column][row]
    for (int i = 0; i < 3; ++i) {
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = back[i];
    }
    // The translation is the eye position expressed in the view axes and negated, so the camera
    // itself lands at the origin.
    view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), -glm::dot(back, eye), 1.0f);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float h = orthographicSize_, w = orthographicSize_ * aspect_;
    // The planes are distances ahead of the camera: a point near_ in front has view z = -near_ and
    // maps to -1.
    return glm::orthoRH_NO(-w, w, -h, h, near_, far_);
}

}  // namespace engine
