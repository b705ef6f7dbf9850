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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/content/ContentLoader.h"
#include "game/hud/ModeHint.h"
#include "game/menu/GameController.h"
#include "game/players/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/trading/TradingToken.h"
#include "game/trading/TradingUI.h"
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

TEST_F(HudClearance, EverySquareShowsBetweenThePanelsAndTheButtonsAndBothShowWhole) {
    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                              glm::ivec2(2340, 1080), glm::ivec2(1080, 2340)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        aqar::Board* board = Load(screen);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(engine::Camera::main(), nullptr);
        hudlayout::ExpectBoardShows(*board, screen, true);
        // Upright screens too: the log button steps down when the top row is full.
        hudlayout::ExpectHudOnScreen(screen, true);
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
}

}  // namespace

// The line a selection mode shows over the board's middle hides no square and no control.
TEST_F(HudClearance, TheModeHintLiesInsideTheRingOfSquares) {
    for (glm::ivec2 screen :
         {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768),
          glm::ivec2(2340, 1080), glm::ivec2(1080, 2340), glm::ivec2(600, 700)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine::GameObject* seats = engine::GameObject::Create("GameController");
        seats->AddComponent<aqar::GameController>()->players = {false, true};
        aqar::Board* board = Load(screen);
        ASSERT_NE(board, nullptr);
        engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>()->Mortgage();
        engine::HeadlessLoop::RunFrames(1);
        auto* hint = engine::GameObject::Find("HintCanvas")->GetComponent<aqar::ModeHint>();
        ASSERT_FALSE(hint->shown().empty());
        const engine::UiRect r = hint->bar->GetComponent<engine::RectTransform>()->ScreenRect();
        const std::vector<glm::vec2> bar = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        EXPECT_GE(r.min.x, 0);
        EXPECT_LE(r.max.x, screen.x);
        for (aqar::SquareBehavior* square : board->squares)
            EXPECT_FALSE(hudlayout::Overlap(hudlayout::TopFace(*square), bar))
                << square->gameObject()->GetName();
        for (const auto& widget : hudlayout::HudRects())
            EXPECT_FALSE(hudlayout::Overlap(widget, bar));
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
}

// A square's top face less a rim of a twentieth: what must show of it (edges may touch).
std::vector<glm::vec2> Core(const aqar::SquareBehavior& square) {
    std::vector<glm::vec2> face = hudlayout::TopFace(square);
    glm::vec2 mid(0);
    for (glm::vec2 p : face) mid += p / 4.0f;
    for (glm::vec2& p : face) p = mid + (p - mid) * 0.9f;
    return face;
}

// The trading screen's panels and its buttons keep clear of the squares of the top view on
// screens from wide to narrow windows, so every deed can be seen and tapped.
TEST_F(HudClearance, TheTradingPanelsLeaveEverySquareInSight) {
    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                              glm::ivec2(2340, 1080), glm::ivec2(600, 700)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine::GameObject* seats = engine::GameObject::Create("GameController");
        seats->AddComponent<aqar::GameController>()->players = {false, false};
        aqar::Board* board = Load(screen);
        ASSERT_NE(board, nullptr);
        auto* gm = engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>();
        gm->Trade();
        aqar::TradingUI* ui = nullptr;
        engine::HeadlessLoop::RunUntil(
            [&ui] {
                engine::GameObject* hud = engine::GameObject::Find("HUD");
                ui = hud ? hud->GetComponentInChildren<aqar::TradingUI>() : nullptr;
                return ui != nullptr;
            },
            60 * 3);
        ASSERT_NE(ui, nullptr);
        ui->tokensParent->GetComponentInChildren<aqar::TradingToken>()->OnClick();
        engine::HeadlessLoop::RunFrames(90);  // the view turns top-down
        std::vector<engine::GameObject*> widgets;
        for (engine::GameObject* parent :
             {ui->panelsParent, ui->traderButtonsTransform, ui->tradeeButtonsTransform})
            for (int i = 0; i < parent->childCount(); ++i) widgets.push_back(parent->GetChild(i));
        ASSERT_GE(widgets.size(), 4u) << "two panels, cancel and make offer";
        // The board's own buttons that still show lie over neither the squares nor the panels.
        std::vector<engine::GameObject*> boardButtons;
        for (const char* canvas : {"SpeedCanvas", "SoundCanvas", "LogCanvas", "MenuCanvas"})
            if (engine::GameObject* c = engine::GameObject::Find(canvas))
                for (int i = 0; i < c->childCount(); ++i)
                    if (c->GetChild(i)->GetComponent<engine::Button>() &&
                        c->GetChild(i)->GetTransform().localScale().x > 0.0f)
                        boardButtons.push_back(c->GetChild(i));
        const auto boxOf = [](engine::GameObject* w) {
            const engine::UiRect r = w->GetComponent<engine::RectTransform>()->ScreenRect();
            return std::vector<glm::vec2>{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        };
        for (engine::GameObject* w : widgets) {
            const std::vector<glm::vec2> box = boxOf(w);
            for (aqar::SquareBehavior* square : board->squares)
                EXPECT_FALSE(hudlayout::Overlap(Core(*square), box))
                    << square->gameObject()->GetName() << " under " << w->GetName();
            for (engine::GameObject* b : boardButtons)
                EXPECT_FALSE(hudlayout::Overlap(boxOf(b), box))
                    << b->GetName() << " over " << w->GetName();
        }
        for (engine::GameObject* b : boardButtons)
            for (aqar::SquareBehavior* square : board->squares)
                EXPECT_FALSE(hudlayout::Overlap(Core(*square), boxOf(b)))
                    << b->GetName() << " over " << square->gameObject()->GetName();
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
}
