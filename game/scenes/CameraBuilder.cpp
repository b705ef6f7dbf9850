#include "game/scenes/CameraBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/camera/ViewController.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"

namespace aqar {

namespace {

constexpr float kMargin = 1.06f;        // a little table around the board
constexpr float kMinSize = 0.5f;        // an empty board still gets a usable view
constexpr float kStandOff = 5.0f;       // beyond the board's reach, well inside the far plane
constexpr float kClosestZoomShare = 3;  // closest zoom shows a third of the start view

// Where the rig stands to look at the board's centre from these angles.
glm::vec3 PoseFacing(const BoardBounds& bounds, glm::vec3 angles) {
    const glm::vec3 forward = engine::Transform::EulerToQuat(angles) * glm::vec3(0, 0, 1);
    const float reach = glm::length(bounds.size()) * 0.5f + kStandOff;
    return bounds.centre() - forward * reach;
}

}  // namespace

float CameraBuilder::FramingSize(const BoardBounds& bounds, glm::vec3 angles, float aspect) {
    const glm::quat q = engine::Transform::EulerToQuat(angles);
    const glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    const glm::vec3 half = bounds.size() * 0.5f;
    float size = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 d{(corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                          (corner & 4) ? half.z : -half.z};
        size = std::max({size, std::abs(glm::dot(d, up)), std::abs(glm::dot(d, right)) / aspect});
    }
    return size;
}

ViewController* CameraBuilder::Build(engine::GameObject* parent, const BoardBounds& bounds,
                                     glm::ivec2 screen) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig", parent);
    rig->SetActive(false);  // configured in full before any creation step reads it
    rig->GetTransform().SetPosition(PoseFacing(bounds, kIsoAngles));
    rig->GetTransform().SetEulerAngles(kIsoAngles);

    engine::GameObject* cameraObject =
        engine::GameObject::Create(engine::Camera::kMainCameraName, rig);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetScreenSize(screen.x, screen.y);
    const float aspect = camera->aspect();
    const float topSize = std::max(kMinSize, kMargin * FramingSize(bounds, kTopAngles, aspect));
    const float size = std::max(topSize, kMargin * FramingSize(bounds, kIsoAngles, aspect));
    camera->SetOrthographicSize(size);
    auto* controller = cameraObject->AddComponent<CameraController>();
    controller->cam = camera;
    controller->zoomOutMax = size;
    controller->zoomOutMin = size / kClosestZoomShare;

    auto* view = rig->AddComponent<ViewController>();
    view->topPosition = PoseFacing(bounds, kTopAngles);
    view->topAngles = kTopAngles;
    view->TopZoom = topSize;
    view->cameraController = controller;
    rig->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnEnterTrade));
    rig->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnCancelTrading));

    rig->SetActive(true);
    return view;
}

}  // namespace aqar
