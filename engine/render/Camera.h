#pragma once
// An orthographic camera. It looks along its object's +Z with the object's +Y up, and sees a
// box orthographicSize high above and below its axis and orthographicSize × aspect to either
// side, between the near and far planes. Screen points are pixels with the origin at the
// bottom-left corner of the screen and y up, as the pointer reports them; a screen point's z is
// the distance along the view axis from the camera's position. Screen right is the object's +X.
//
// ViewMatrix maps world space to a right-handed view space looking down -Z (x right, y up);
// since the camera's own frame has +X right and +Z forward, this map includes a mirror
// (determinant -1), so the renderer flips its front-face winding. ProjectionMatrix maps view
// space to clip space with x, y and z in [-1, 1], the near plane at z = -1 (OpenGL's range).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
  public:
    // The first enabled camera, in the order they were enabled, whose object is named
    // "Main Camera"; null when there is none.
    static Camera* main();
    static constexpr const char* kMainCameraName = "Main Camera";

    // Setters ignore values out of range: sizes and aspects not above 0, a near plane not
    // below the far one, non-finite numbers.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    float aspect() const { return aspect_; }  // width over height
    void SetAspect(float aspect);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // The screen in pixels; also sets the aspect. Zero sizes (a minimised window) are ignored.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetScreenSize(int width, int height);

    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // On the plane through the camera's position, across the view axis.
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // From the near plane along the view axis, with a unit direction.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
    float aspect_ = 16.0f / 9.0f;
    float near_ = 0.3f;
    float far_ = 1000;
    int pixelWidth_ = 1920;
    int pixelHeight_ = 1080;
};

}  // namespace engine
