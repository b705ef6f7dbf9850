/*
 * Drives a CameraController with scripted pointer, wheel and touch input and checks where the
 * camera ends up and how large its view is. A step sets the input, runs a frame and then reads the
 * rig's local position or orthographic size. The numbers rest on the 800x400 screen, where size 3
 * shows 12 by 6 units. The view at creation is the area that panning may not leave, so tests that
 * need movement first go to a smaller size; at 1.5 one pixel is 0.0075 units.
 */
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/camera/CameraTestSupport.h"

namespace cameratest {
namespace {

constexpr glm::vec3 kIso{45, 45, 0};

class CameraControllerTest : public CameraRigTest {};

TEST_F(CameraControllerTest, PanAreaIsTheViewSeenAtCreation) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", rig);
    // Kept inactive until the position and size are set, because the controller takes its limits
    // from the view when it comes alive.
    cameraObject->SetActive(false);
    cameraObject->GetTransform().SetLocalPosition({1, 2, 0});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetScreenSize(kWidth, kHeight);
    camera->SetOrthographicSize(3);
    auto* controller = cameraObject->AddComponent<aqar::CameraController>();
    controller->minX = controller->maxX = controller->minY = controller->maxY = 99;
    cameraObject->SetActive(true);
    EXPECT_EQ(controller->cam, camera);
    // Half the width is size 3 times aspect 2, so x runs from -5 to 7 about the camera's 1; the
    // 99s must be gone.
    EXPECT_FLOAT_EQ(controller->minX, 1 - 6);
    EXPECT_FLOAT_EQ(controller->maxX, 1 + 6);
    EXPECT_FLOAT_EQ(controller->minY, 2 - 3);
    EXPECT_FLOAT_EQ(controller->maxY, 2 + 3);
}

TEST_F(CameraControllerTest, AtTheStartSizeADragMovesNothingAndZIsDropped) {
    // The view fills the whole pan area at this size, so the limits leave x and y one value each;
    // the starting z of -0.5 goes to 0.
    Rig r = MakeRig(kIso, 3, {1, 2, -0.5f});
    PressAt(kCentre);
    for (glm::vec2 p : {glm::vec2(100, 50), glm::vec2(700, 390), glm::vec2(-500, 900)}) {
        MoveTo(p);
        ExpectNear(r.local(), {1, 2, 0});
    }
    EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), 3);
}

// The board point first touched stays under the pointer, whatever way the rig is turned.
TEST_F(CameraControllerTest, DragKeepsTheTouchedBoardPointUnderThePointer) {
    struct Case {
        glm::vec3 rigAngles, planeNormal;
    };
    // A level rig looks along the board's plane, where BoardPointAt would divide by zero, so that
    // case measures on a plane facing the camera.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 1}},
                          {kIso, {0, 1, 0}},
                          {{90, 0, 0}, {0, 1, 0}},
                          {{30, 200, 0}, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rig angles " << c.rigAngles.x << ", " << c.rigAngles.y);
        Rig r = MakeRig(c.rigAngles);
        input->Scroll(1.5f);  // zoom in to leave room to pan
        Frame();
        ASSERT_FLOAT_EQ(r.controller->GetCameraSize(), 1.5f);
        const glm::vec2 start{380, 210};
        PressAt(start);
        const glm::vec3 grabbed = r.BoardPointAt(start, c.planeNormal);
        // The farthest point is 80 px right and 40 up, which moves the camera about 0.6 left and
        // 0.3 down, well short of the limits that would break the grip.
        for (glm::vec2 p : {glm::vec2(430, 240), glm::vec2(330, 170), glm::vec2(460, 250)}) {
            MoveTo(p);
            ExpectNear(r.BoardPointAt(p, c.planeNormal), grabbed);
        }
        EXPECT_GT(glm::length(r.local()), 0.1f);
        input->Release();
        Frame();
        engine::GameObject::Destroy(r.rig);
        Frame();
    }
}

TEST_F(CameraControllerTest, DragStopsWhereTheViewMeetsTheEdgeOfTheStartView) {
    // Size 3 at aspect 2 spans x -6..6 and y -3..3; at size 1.5 the camera may move
    // +-3 across and +-1.5 up and down. 800 px are 6 units at that size.
    struct Case {
        glm::vec2 pointerMove;
        glm::vec3 expected;
    };
    // Pixels turn into units at 0.0075: -100 px moves the camera 0.75 the other way, while -700
    // would give 5.25 and stops at 3.
    const Case cases[] = {
        {{-100, 0}, {0.75f, 0, 0}},  // inside: the camera follows the drag
        {{-700, 0}, {3, 0, 0}},     {{700, 0}, {-3, 0, 0}},       {{0, -350}, {0, 1.5f, 0}},
        {{0, 350}, {0, -1.5f, 0}},  {{900, -900}, {-3, 1.5f, 0}},
    };
    Rig r = MakeRig({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.pointerMove.x << ", " << c.pointerMove.y);
        r.controller->transform().SetLocalPosition({0, 0, 0});
        r.controller->SetCameraSize(1.5f);
        PressAt(kCentre);
        MoveTo(kCentre + c.pointerMove * 0.5f);
        MoveTo(kCentre + c.pointerMove);
        ExpectNear(r.local(), c.expected);
        input->Release();
        Frame();
    }
}

TEST_F(CameraControllerTest, WheelZoomsByTheAxisValueWithinTheLimits) {
    struct Case {
        float steps, expectedSize;
    };
    // The new size is 3 less the steps, held to 1.5..4.5: 5 steps would give -2 and stop at 1.5,
    // -5 would give 8 and stop at 4.5.
    const Case cases[] = {{0, 3}, {1, 2}, {-1, 4}, {0.25f, 2.75f}, {5, 1.5f}, {-5, 4.5f}};
    Rig r = MakeRig(kIso);
    for (const Case& c : cases) {
        r.controller->SetCameraSize(3);
        input->Scroll(c.steps);
        Frame();
        EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), c.expectedSize) << "steps " << c.steps;
    }
    Frame();  // the wheel lasts one frame
    EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), 4.5f);
}

TEST_F(CameraControllerTest, ZoomingOutAtAnEdgePushesTheViewBackInside) {
    Rig r = MakeRig({0, 0, 0});
    r.controller->SetCameraSize(1.5f);
    PressAt(kCentre);
    MoveTo({-400, 200});
    input->Release();
    Frame();
    ASSERT_NEAR(r.local().x, 3, 1e-4);
    input->Scroll(-1);  // size 2.5: the right edge 6 - 2.5 * 2 away
    Frame();
    ExpectNear(r.local(), {1, 0, 0});
}

TEST_F(CameraControllerTest, PinchZoomFollowsTheFingersSpread) {
    struct Case {
        float halfGap, expectedSize;  // fingers start 200 px apart about the centre
    };
    // One unit of size goes with 100 px of change in the gap: half gap 50 shrinks it from 200 to
    // 100 and adds 1. Scaling by the ratio would aim at 6 instead.
    const Case cases[] = {{150, 2}, {50, 4}, {100, 3}, {400, 1.5f}};
    Rig r = MakeRig(kIso);
    for (const Case& c : cases) {
        r.controller->SetCameraSize(3);
        input->TouchDown(1, {300, 200});
        input->TouchDown(2, {500, 200});
        Frame();
        input->TouchMove(1, {400 - c.halfGap, 200});
        input->TouchMove(2, {400 + c.halfGap, 200});
        Frame();
        EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), c.expectedSize) << "gap " << c.halfGap;
        input->TouchUp(1);
        input->TouchUp(2);
        Frame(2);
    }
}

TEST_F(CameraControllerTest, TwoFingersNeverPan) {
    Rig r = MakeRig({0, 0, 0});
    r.controller->SetCameraSize(1.5f);
    input->TouchDown(1, {400, 200});
    Frame();
    input->TouchDown(2, {600, 200});
    Frame();
    input->TouchMove(1, {300, 150});  // both fingers slide alike: no zoom either
    input->TouchMove(2, {500, 150});
    Frame();
    // A pan by this slide would move the camera 0.75 right and 0.375 up, inside the limits, so it
    // would show here.
    ExpectNear(r.local(), {0, 0, 0});
    EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), 1.5f);
}

// The finger left on the glass grabs the board where it now is, rather than snapping the view
// back to the point it touched before the zoom.
TEST_F(CameraControllerTest, LiftingOneFingerAfterAPinchDoesNotJump) {
    for (long lifted : {1L, 2L}) {
        SCOPED_TRACE(testing::Message() << "lifted finger " << lifted);
        Rig r = MakeRig({90, 0, 0});
        r.controller->SetCameraSize(2.5f);
        input->TouchDown(1, {500, 250});
        Frame();
        input->TouchDown(2, {300, 150});
        Frame();
        input->TouchMove(2, {200, 100});  // spread: zoom in
        Frame();
        ASSERT_LT(r.controller->GetCameraSize(), 2.5f);
        const glm::vec3 before = r.local();
        input->TouchUp(lifted);
        Frame(2);
        ExpectNear(r.local(), before);
        const glm::vec2 remaining = lifted == 1 ? glm::vec2(200, 100) : glm::vec2(500, 250);
        // Read after the lift, since the remaining finger must hold the point under it now; 3 -
        // lifted is its id.
        const glm::vec3 grabbed = r.BoardPointAt(remaining);
        input->TouchMove(3 - lifted, remaining + glm::vec2(40, 30));
        Frame();
        ExpectNear(r.BoardPointAt(remaining + glm::vec2(40, 30)), grabbed);
        input->TouchUp(3 - lifted);
        Frame(2);
        engine::GameObject::Destroy(r.rig);
        Frame();
    }
}

// A HUD strip over the left quarter of the screen.
class CameraOverWidgetTest : public CameraControllerTest {
  protected:
    void SetUp() override {
        CameraControllerTest::SetUp();
        engine::Canvas::SetScreenSize({kWidth, kHeight});
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>()->referenceResolution = {kWidth, kHeight};
        engine::GameObject* strip = engine::GameObject::Create("Strip", canvasObject);
        // Centred 300 left of the middle and 200 wide, so it covers x 0 to 200 over the full
        // height.
        strip->AddComponent<engine::RectTransform>()->Place({-300, 0}, {200, 400});
        strip->AddComponent<engine::Image>();
        r = MakeRig(kIso);
        // Leaves room to pan; at the start size the camera couldn't move with or without the
        // strip.
        r.controller->SetCameraSize(1.5f);
    }
    Rig r;
};

TEST_F(CameraOverWidgetTest, PressOnAWidgetNeverPansTheBoard) {
    ASSERT_TRUE(engine::UiSystem::IsOverWidget({100, 200}));
    PressAt({100, 200});
    // These points lie right of the strip, so it is where the press began that must block the pan.
    for (glm::vec2 p : {glm::vec2(300, 200), glm::vec2(500, 260), glm::vec2(700, 100)}) {
        MoveTo(p);
        ExpectNear(r.local(), {0, 0, 0});
    }
}

TEST_F(CameraOverWidgetTest, DragOverAWidgetPausesPanningUntilThePointerLeavesIt) {
    const glm::vec2 start{600, 200};
    PressAt(start);
    const glm::vec3 grabbed = r.BoardPointAt(start);
    MoveTo({500, 200});
    ExpectNear(r.BoardPointAt({500, 200}), grabbed);
    const glm::vec3 beforeWidget = r.local();
    MoveTo({150, 220});
    ExpectNear(r.local(), beforeWidget);
    // Off the strip again, the camera catches up with the point first touched, not the one under
    // the pointer on its return.
    MoveTo({450, 180});
    ExpectNear(r.BoardPointAt({450, 180}), grabbed);
}

}  // namespace
}  // namespace cameratest
