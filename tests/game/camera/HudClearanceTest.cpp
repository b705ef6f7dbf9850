// The Main scene's start view on screens of several shapes: every square of the shipped board
// shows clear of the HUD's panels and of its roll and turn buttons, and the board still fills
// a good part of what the HUD leaves free.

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
#include "game/content/ContentLoader.h"
#include "game/players/GameManager.h"
#include "game/scenes/MainScene.h"
#include "support/CleanEngine.h"
#include "tests/game/camera/HudLayoutSupport.h"

namespace {

class HudClearance : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(11);
    }
    void TearDown() override {
        CleanEngineTest::TearDown();
        engine::Canvas::SetScreenSize({1280, 720});
    }

    // The Main scene as a window of this size would build it.
    aqar::Board* Load(glm::ivec2 screen) {
        engine::Canvas::SetScreenSize(glm::vec2(screen));
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        engine::HeadlessLoop::RunFrames(2);
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        return root ? root->GetComponent<aqar::GameManager>()->board : nullptr;
    }
};

TEST_F(HudClearance, EverySquareShowsBetweenThePanelsAndTheButtons) {
    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720),
                              glm::ivec2(1024, 768), glm::ivec2(2340, 1080),
                              glm::ivec2(1080, 2340)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        aqar::Board* board = Load(screen);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(engine::Camera::main(), nullptr);
        hudlayout::ExpectBoardShows(*board, screen, true);
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
}

}  // namespace
