// The Main scene's start view on screens of several shapes: every square of the shipped board
// shows clear of the HUD's panels and of its roll and turn buttons, and the board still fills
// a good part of what the HUD leaves free.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/hud/PlayerHUD.h"
#include "game/players/GameManager.h"
#include "game/scenes/MainScene.h"

namespace {

using Quad = std::array<glm::vec2, 4>;

// Convex polygons apart: some edge normal of either separates them.
bool Overlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    for (const auto* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const glm::vec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            const glm::vec2 n{-e.y, e.x};
            float aLo = 1e30f, aHi = -1e30f, bLo = 1e30f, bHi = -1e30f;
            for (glm::vec2 p : a) aLo = std::min(aLo, glm::dot(p, n)), aHi = std::max(aHi, glm::dot(p, n));
            for (glm::vec2 p : b) bLo = std::min(bLo, glm::dot(p, n)), bHi = std::max(bHi, glm::dot(p, n));
            if (aHi <= bLo || bHi <= aLo) return false;
        }
    }
    return true;
}

class HudClearance : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Random::InitState(11);
        engine::Log::SetPrinting(false);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrinting(true);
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

    // Every button of the game UI (roll and turn buttons, whichever shows now) and every
    // player's panel, in screen pixels.
    static std::vector<std::vector<glm::vec2>> HudRects() {
        std::vector<std::vector<glm::vec2>> rects;
        engine::GameObject* hud = engine::GameObject::Find("HUD");
        if (!hud) return rects;
        std::vector<engine::GameObject*> widgets;
        if (engine::GameObject* ui = hud->FindChild("GameUI"))
            for (auto* button : ui->GetComponentsInChildren<engine::Button>(true))
                widgets.push_back(button->gameObject());
        for (auto* panel : hud->GetComponentsInChildren<aqar::PlayerHUD>(true))
            widgets.push_back(panel->gameObject());
        for (engine::GameObject* w : widgets) {
            w->GetTransform().SetLocalScale({1, 1, 1});  // a hidden button shows there too
            const engine::UiRect r = w->GetComponent<engine::RectTransform>()->ScreenRect();
            rects.push_back({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}});
        }
        return rects;
    }

    // A square's top face on screen.
    static std::vector<glm::vec2> TopFace(const aqar::SquareBehavior& square) {
        const engine::Camera* camera = engine::Camera::main();
        std::vector<glm::vec2> face;
        for (glm::vec2 c : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                            glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)})
            face.push_back(glm::vec2(camera->WorldToScreenPoint(
                square.transform().TransformPoint({c.x, 0.5f, c.y}))));
        return face;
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
        const auto rects = HudRects();
        ASSERT_EQ(rects.size(), 9u) << "five buttons and four panels";
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (aqar::SquareBehavior* square : board->squares) {
            const std::vector<glm::vec2> face = TopFace(*square);
            for (glm::vec2 p : face) lo = glm::min(lo, p), hi = glm::max(hi, p);
            for (std::size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(Overlap(face, rects[i]))
                    << square->gameObject()->GetName() << " under HUD widget " << i;
        }
        EXPECT_GE(lo.x, 0);
        EXPECT_GE(lo.y, 0);
        EXPECT_LE(hi.x, screen.x);
        EXPECT_LE(hi.y, screen.y);
        // Not shrunk to a stamp: the board spans most of the screen one way or the other.
        const glm::vec2 share = (hi - lo) / glm::vec2(screen);
        EXPECT_GT(std::max(share.x, share.y), 0.7f);
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
}

}  // namespace
