// The Main scene built on a 1920x1080 window, then the window changes shape: the start view and
// the top view frame the whole board again for the new screen, clear of the HUD, and a player's
// zoom keeps its share of the start view inside the new pan area.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/board/Board.h"
#include "game/camera/CameraController.h"
#include "game/camera/ViewController.h"
#include "game/content/ContentLoader.h"
#include "game/players/GameManager.h"
#include "game/scenes/MainScene.h"
#include "support/CleanEngine.h"
#include "tests/game/camera/HudLayoutSupport.h"

namespace {

class ResizeFraming : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(11);
        engine::Canvas::SetScreenSize({1920, 1080});
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        engine::HeadlessLoop::RunFrames(2);
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        board = root ? root->GetComponent<aqar::GameManager>()->board : nullptr;
        engine::GameObject* rig = engine::GameObject::Find("CameraRig");
        view = rig ? rig->GetComponent<aqar::ViewController>() : nullptr;
        controller = view ? view->cameraController : nullptr;
    }
    void TearDown() override {
        CleanEngineTest::TearDown();
        engine::Canvas::SetScreenSize({1280, 720});
    }

    // What the window does when it changes size, then a frame.
    static void Resize(glm::ivec2 screen) {
        engine::Canvas::SetScreenSize(glm::vec2(screen));
        engine::Camera::main()->SetScreenSize(screen.x, screen.y);
        engine::HeadlessLoop::RunFrames(1);
    }

    void ExpectBoardShows(glm::ivec2 screen, bool clearOfHud) const {
        hudlayout::ExpectBoardShows(*board, screen, clearOfHud);
    }

    aqar::Board* board = nullptr;
    aqar::ViewController* view = nullptr;
    aqar::CameraController* controller = nullptr;
};

TEST_F(ResizeFraming, StartViewFramesTheBoardAgainOnEachNewScreen) {
    ASSERT_NE(board, nullptr);
    ASSERT_NE(controller, nullptr);
    for (glm::ivec2 screen :
         {glm::ivec2(1024, 768), glm::ivec2(720, 1280), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        Resize(screen);
        ExpectBoardShows(screen, true);
        // The start view is the widest zoom and shows exactly the pan area.
        EXPECT_FLOAT_EQ(controller->GetCameraSize(), controller->zoomOutMax);
        EXPECT_FLOAT_EQ(view->isoZoom, controller->zoomOutMax);
        const float aspect = float(screen.x) / float(screen.y);
        EXPECT_NEAR(controller->maxX - controller->minX, 2 * controller->zoomOutMax * aspect,
                    1e-3f);
        EXPECT_NEAR(controller->maxY - controller->minY, 2 * controller->zoomOutMax, 1e-3f);
    }
}

TEST_F(ResizeFraming, ZoomKeepsItsShareAndThePanStaysInTheNewArea) {
    ASSERT_NE(controller, nullptr);
    const float widest = controller->zoomOutMax;
    const float closest = controller->zoomOutMin;
    controller->SetCameraSize(widest * 0.5f);
    // Panned hard to one corner of the pan area.
    controller->transform().SetLocalPosition({controller->maxX, controller->maxY, 0});
    engine::HeadlessLoop::RunFrames(1);
    const glm::vec3 before = controller->transform().localPosition();
    ASSERT_GT(before.x, 0.0f);

    Resize({720, 1280});
    EXPECT_GT(controller->zoomOutMax, widest) << "an upright screen needs a wider start view";
    EXPECT_NEAR(controller->zoomOutMin / controller->zoomOutMax, closest / widest, 1e-5f);
    EXPECT_NEAR(controller->GetCameraSize() / controller->zoomOutMax, 0.5f, 1e-4f);
    // The view seen stays inside the new area.
    const engine::Camera* cam = controller->Cam();
    const glm::vec3 p = controller->transform().localPosition();
    const float size = cam->orthographicSize(), halfWidth = size * cam->aspect();
    EXPECT_GE(p.x - halfWidth, controller->minX - 1e-4f);
    EXPECT_LE(p.x + halfWidth, controller->maxX + 1e-4f);
    EXPECT_GE(p.y - size, controller->minY - 1e-4f);
    EXPECT_LE(p.y + size, controller->maxY + 1e-4f);
}

TEST_F(ResizeFraming, TopViewFramesTheBoardOnTheNewScreen) {
    ASSERT_NE(view, nullptr);
    const float topBefore = view->TopZoom;
    view->ChangeView();
    engine::HeadlessLoop::RunFrames(120);  // well past the change
    ASSERT_TRUE(view->isTop);
    Resize({720, 1280});
    EXPECT_GT(view->TopZoom, topBefore);
    ExpectBoardShows({720, 1280}, false);
    EXPECT_NEAR(controller->GetCameraSize(), view->TopZoom, 1e-4f);

    // Resized again in the middle of the way back: the start view it reaches fits the screen.
    view->ChangeView();
    engine::HeadlessLoop::RunFrames(5);
    Resize({1024, 768});
    engine::HeadlessLoop::RunFrames(120);
    ASSERT_FALSE(view->isTop);
    ExpectBoardShows({1024, 768}, true);
}

}  // namespace
