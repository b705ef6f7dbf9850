#pragma once
// A camera rig built by hand on an 800x400 screen (aspect 2), scripted input, and the board
// point under a screen point.

#include <gtest/gtest.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "support/CleanEngine.h"

namespace cameratest {

inline constexpr int kWidth = 800;
inline constexpr int kHeight = 400;
inline constexpr glm::vec2 kCentre{400, 200};

struct Rig {
    engine::GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    aqar::CameraController* controller = nullptr;

    glm::vec3 local() const { return controller->transform().localPosition(); }
    // The point seen at a screen point on the plane through the origin with this normal: the
    // board for the default.
    glm::vec3 BoardPointAt(glm::vec2 screen, glm::vec3 normal = {0, 1, 0}) const {
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        const float t = -glm::dot(ray.origin, normal) / glm::dot(ray.direction, normal);
        return ray.GetPoint(t);
    }
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class CameraRigTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(9001);
        input = std::make_unique<engine::ScriptedInput>();
    }
    void TearDown() override {
        CleanEngineTest::TearDown();
        input.reset();
    }

    // A rig looking along its angles at the origin from 10 units, the camera at cameraLocal.
    static Rig MakeRig(glm::vec3 rigAngles, float size = 3.0f, glm::vec3 cameraLocal = {0, 0, 0},
                       engine::GameObject* parent = nullptr) {
        Rig r;
        r.rig = engine::GameObject::Create("CameraRig", parent);
        engine::Transform& t = r.rig->GetTransform();
        t.SetEulerAngles(rigAngles);
        t.SetPosition(-t.forward() * 10.0f);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", r.rig);
        cameraObject->GetTransform().SetLocalPosition(cameraLocal);
        r.camera = cameraObject->AddComponent<engine::Camera>();
        r.camera->SetScreenSize(kWidth, kHeight);
        r.camera->SetOrthographicSize(size);
        r.controller = cameraObject->AddComponent<aqar::CameraController>();
        return r;
    }

    static void Frame(int frames = 1) { engine::HeadlessLoop::RunFrames(frames); }

    // Pointer to a point and pressed, in the next frame.
    void PressAt(glm::vec2 p) {
        input->MoveTo(p);
        input->Press();
        Frame();
    }
    void MoveTo(glm::vec2 p) {
        input->MoveTo(p);
        Frame();
    }

    std::unique_ptr<engine::ScriptedInput> input;
};

}  // namespace cameratest
