#pragma once
// Pans the camera inside its rig by dragging and zooms it by pinching or with the wheel, each
// frame, keeping the view inside the rectangle it showed at creation (in the rig's frame).
// The camera is the engine::Camera on the same object.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace aqar {

class CameraController : public engine::Component {
  public:
    glm::vec3 touchStart{0.0f};  // world point under the pointer when it went down
    engine::Camera* cam = nullptr;
    float zoomOutMin = 1.5f;
    float zoomOutMax = 4.5f;
    // A wider size than zoomOutMax that a view change may hold (the top view on a narrow
    // window); the wheel still meets zoomOutMax. 0: none.
    float beyondMax = 0.0f;
    // The pan area in the camera's local frame; replaced at creation by the view seen then.
    float maxX = 0.0f;
    float minX = 0.0f;
    float maxY = 0.0f;
    float minY = 0.0f;

    // Bypasses the zoom limits and leaves the position as it is.
    void SetCameraSize(float value);
    // 0 without a camera.
    float GetCameraSize() const;
    // For a new widest view: the zoom range scales to it, the pan area becomes what it shows
    // around the area's centre at the camera's aspect now, and the camera is kept inside both.
    void Refit(float widestSize);
    // The camera, also before creation has run (the rig reads the size first).
    engine::Camera* Cam() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Pinch();
    void Drag();
    void Zoom(float increment);
    glm::vec3 ClampCamera(glm::vec3 t) const;
    bool IsMouseOverUI() const;
    // A world offset in the frame the local position is measured in.
    glm::vec3 WorldToParentOffset(glm::vec3 offset) const;

    // The current press went down on the board: a press that starts on a widget never pans.
    bool pressOnBoard_ = false;
    // After a pinch the remaining finger grabs the board afresh instead of snapping back to
    // the point it first touched.
    bool regrab_ = false;
};

}  // namespace aqar
