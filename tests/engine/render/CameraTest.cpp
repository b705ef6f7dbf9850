/*
 * Pins down how an orthographic camera maps between screen pixels and the world, which camera
 * counts as the main one, and which box a tap picks. Pixels start at the bottom-left corner, and a
 * screen point's z is its depth along the view axis. Tests build their cameras with MakeCamera,
 * push points through the mapping and compare them with worked positions, the matrices or a
 * physics raycast. Objects join a scene shared by the whole engine, so a null Camera::main()
 * depends on starting without leftover cameras.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/CleanEngine.h"

namespace {
using engine::Camera;
using engine::GameObject;

// The tolerance bounds the distance between the points, not each axis on its own, so one failure
// covers all three.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class CameraTest : public testsupport::CleanEngineTest {
  protected:
    // The default name matters: Camera::main() goes by it, so a camera given another name is
    // passed over.
    static Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, float size, int width,
                              int height, const char* name = "Main Camera") {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        camera->SetScreenSize(width, height);
        return camera;
    }
};

TEST_F(CameraTest, ScreenPointsSpanTheOrthographicView) {
    Camera* camera = MakeCamera({1, 2, 3}, {0, 0, 0}, 2, 800, 400);
    ASSERT_FLOAT_EQ(camera->aspect(), 2.0f);
    struct Case {
        glm::vec3 screen, world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {-3, 0, 3}},     // bottom-left corner: half width is size × aspect
        {{800, 400, 0}, {5, 4, 3}},  // top-right
        {{400, 200, 0}, {1, 2, 3}},  // centre, on the camera
        {{600, 100, 5}, {3, 1, 8}},  // z is the depth along the view axis
    };
    for (const Case& c : cases) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
    // The vec2 overload lands on the plane through the camera, at depth 0: x = 1 + 4, y = 2 - 2.
    ExpectNear(camera->ScreenToWorldPoint(glm::vec2(800, 0)), {5, 0, 3});
}

TEST_F(CameraTest, TopDownCameraShowsPlusXRightAndPlusZUp) {
    // Half the height is 4.5 units and the aspect is 16/9, so half the width is 8. Pitching by 90
    // degrees turns screen up into +Z.
    Camera* camera = MakeCamera({0, 6, 0.2f}, {90, 0, 0}, 4.5f, 1920, 1080);
    const glm::vec3 centre = camera->ScreenToWorldPoint(glm::vec2(960, 540));
    ExpectNear(camera->ScreenToWorldPoint(glm::vec2(1920, 540)) - centre, {8, 0, 0});
    ExpectNear(camera->ScreenToWorldPoint(glm::vec2(960, 1080)) - centre, {0, 0, 4.5f});

    const engine::Ray ray = camera->ScreenPointToRay({1920, 1080});
    ExpectNear(ray.direction, {0, -1, 0});
    // The ray starts on the near plane, not at the camera, so the origin sits nearClipPlane()
    // below y = 6. Its z is 0.2 + 4.5 = 4.7.
    ExpectNear(ray.origin, {8, 6 - camera->nearClipPlane(), 4.7f});
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    Camera* camera = MakeCamera({3, 5, -4}, {30, 45, 10}, 3, 1280, 720);
    camera->SetClipPlanes(0.5f, 50);
    const glm::mat4 view = camera->ViewMatrix();
    const glm::mat4 clip = camera->ProjectionMatrix() * view;
    // The first two points lie on the near and far planes at opposite corners of the screen, so
    // they land on opposite corners of the clip cube.
    for (glm::vec3 screen : {glm::vec3(0, 0, 0.5f), glm::vec3(1280, 720, 50),
                             glm::vec3(100, 600, 7), glm::vec3(640, 360, 20)}) {
        const glm::vec3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
        // A right-handed view looking down -Z, and OpenGL's clip range.
        const glm::vec4 eye = view * glm::vec4(world, 1);
        EXPECT_NEAR(eye.z, -screen.z, 1e-3f);
        const glm::vec4 ndc = clip * glm::vec4(world, 1);
        EXPECT_NEAR((ndc.x + 1) / 2 * 1280, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) / 2 * 720, screen.y, 1e-2f);
        // Depth 0.5 maps to -1 and depth 50 to +1, linearly between them because the projection is
        // orthographic.
        EXPECT_NEAR(ndc.z, (screen.z - 0.5f) / 49.5f * 2 - 1, 1e-4f);
    }
    // Screen right is the camera's +X while it looks along +Z: the view map mirrors.
    EXPECT_NEAR(glm::determinant(glm::mat3(view)), -1.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenSizeSetsTheAspectAndBadSettingsAreIgnored) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 5, 1000, 500);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // A size with one bad side is refused whole: the good 500 and 800 must not be taken up either,
    // so the width stays at 1000.
    camera->SetScreenSize(0, 500);  // a minimised window
    camera->SetScreenSize(800, -1);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    for (float bad : {0.0f, -2.0f, std::nanf(""), INFINITY}) {
        camera->SetOrthographicSize(bad);
        camera->SetAspect(bad);
    }
    // Far before near is refused, and so is a NaN plane. The values checked below are the camera's
    // defaults, since MakeCamera sets no clip planes.
    camera->SetClipPlanes(10, 1);
    camera->SetClipPlanes(std::nanf(""), 10);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    // A valid aspect overrides the 2.0 derived from the pixel size. The half width becomes 5 × 0.5
    // = 2.5, while the right edge is still pixel 1000.
    camera->SetAspect(0.5f);
    ExpectNear(camera->ScreenToWorldPoint(glm::vec2(1000, 500)), {2.5f, 5, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraNamedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({0, 0, 0}, {0, 0, 0}, 5, 100, 100, "Minimap");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* late = MakeCamera({0, 0, 0}, {0, 0, 0}, 5, 100, 100);
    // Disabled before the next camera exists, so enabling it again puts it behind that one
    // although it was created earlier. The order followed is that of enabling, not of creation.
    late->SetEnabled(false);
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0}, 5, 100, 100);
    EXPECT_EQ(Camera::main(), first);
    late->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), late);
    GameObject::Destroy(late->gameObject());
    EXPECT_EQ(Camera::main(), late);  // until the end of the frame
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TapRayFromATopDownCameraHitsTheBoxUnderThePointer) {
    using engine::Physics;
    // Returns the collider so that a caller can go on to set its layer.
    auto box = [](const char* name, glm::vec3 position, glm::vec3 size) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<engine::BoxCollider>(size);
    };
    box("Square A", {2, 0, -1}, {1, 0.2f, 1});
    box("Square B", {-3, 0, 2}, {1, 0.2f, 1});
    box("Corner", {4.5f, 0, 0}, {1, 0.2f, 1});
    // Stands over the corner box with its top at y = 3, so a ray coming down meets it first unless
    // the mask leaves its layer out.
    box("Wall", {4.5f, 1.5f, 0}, {0.2f, 3, 10})->SetLayer(Physics::kIgnoreRaycastLayer);
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, 5, 1600, 900);

    auto tap = [&](glm::vec2 screen, std::uint32_t mask = Physics::kDefaultRaycastLayers) {
        auto hit = Physics::Raycast(camera->ScreenPointToRay(screen), Physics::kInfinity, mask);
        return hit ? hit->gameObject->GetName() : std::string("nothing");
    };
    // Moves 3 pixels off the centre to avoid testing just the exact middle. At 900 pixels for 10
    // units that is about 0.03 units, well inside a box reaching 0.5 from its centre.
    auto screenOf = [&](const char* name) {
        const glm::vec3 at =
            camera->WorldToScreenPoint(GameObject::Find(name)->GetTransform().position());
        return glm::vec2(at.x + 3, at.y - 3);
    };
    for (const char* name : {"Square A", "Square B", "Corner"})
        EXPECT_EQ(tap(screenOf(name)), name);
    EXPECT_EQ(tap(screenOf("Corner"), Physics::kAllLayers), "Wall");
    EXPECT_EQ(tap(glm::vec2(camera->WorldToScreenPoint({0, 0, 0}))), "nothing");
    EXPECT_EQ(tap({-50, 450}), "nothing");  // off the screen, off the board
}

}  // namespace
