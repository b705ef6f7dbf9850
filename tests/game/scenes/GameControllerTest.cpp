/*
 * Each test drives a real GameController through headless frames and checks the menu's hand-over
 * to the game. Make attaches the component first and assigns the seat list afterwards, so the list
 * is not there yet while the component is being added. Object removal and scene loading are
 * checked only after frames have run, while the seat list and loading-screen state are also read
 * straight after a call.
 */
#include "game/menu/GameController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Image.h"
#include "support/CleanEngine.h"

using aqar::GameController;

namespace {
class HandOver : public testsupport::CleanEngineTest {
  protected:
    static GameController* Make(std::vector<bool> seats) {
        auto* c = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        c->players = std::move(seats);
        return c;
    }
};
}  // namespace

TEST_F(HandOver, FirstInstanceSurvivesLoadsAndLaterCopiesRemoveThemselves) {
    // The empty builder adds no objects, so a controller found after the load can only be the one
    // made before it.
    engine::SceneManager::RegisterScene("Setup", [](engine::SceneBuild&) {});
    GameController* first = Make({false, true, true});
    engine::SceneManager::LoadScene("Setup");
    engine::HeadlessLoop::RunFrames(1);
    ASSERT_EQ(GameController::Instance(), first);

    // Two seats against the first one's three: if the copy replaced or overwrote the survivor, the
    // final comparison would show it.
    GameController* copy = Make({false, false});  // the next visit's own copy
    EXPECT_EQ(GameController::Instance(), first);
    // Both objects share one name, so the lookup by name is meaningful only once this frame has
    // let the copy go.
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("GameController")->GetComponent<GameController>(), first);
    EXPECT_NE(copy, first);
    EXPECT_EQ(first->players, (std::vector<bool>{false, true, true}));

    engine::GameObject::Destroy(first->gameObject());  // leaving a finished game
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(GameController::Instance(), nullptr);
}

// Two seats allow indices 0 and 1. Index 2 is one past the end and -1 is below the start; both
// must leave the list's values and length alone.
TEST_F(HandOver, ToggleIgnoresSeatsThatDoNotExist) {
    GameController* c = Make({false, false});
    c->ToggleIsComputer(1, true);
    c->ToggleIsComputer(2, true);
    c->ToggleIsComputer(-1, true);
    EXPECT_EQ(c->players, (std::vector<bool>{false, true}));
}

TEST_F(HandOver, StartGameLoadsMainBehindTheLoadingScreen) {
    bool built = false;
    // Two build steps give the bar a value between empty and full; the builder captures locals by
    // reference, so the load has to finish inside this test.
    engine::SceneManager::RegisterScene("Main", [&](engine::SceneBuild& b) {
        b.AddStep([] {});
        b.AddStep([&] { built = true; });
    });
    GameController* c = Make({false, true});
    engine::GameObject* screen = engine::GameObject::Create("Loading");
    screen->SetActive(false);
    // The bar is a child of this screen and is still read after Main has replaced the old scene.
    engine::GameObject::DontDestroyOnLoad(screen);
    c->LoadingScreen = screen->GetHandle();
    auto* bar = engine::GameObject::Create("Bar", screen)->AddComponent<engine::Image>();
    bar->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    c->LoadingBarFill = engine::HandleOf(bar);
    c->StartGame();
    // Checked before any frame runs: StartGame itself empties the bar and shows the screen.
    EXPECT_EQ(bar->fillAmount, 0.0f);
    EXPECT_TRUE(screen->activeSelf());
    float lastFill = 0.0f;
    bool sawPartial = false;
    bool rose = engine::HeadlessLoop::RunUntil(
        [&] {
            EXPECT_GE(bar->fillAmount, lastFill);
            lastFill = bar->fillAmount;
            // A bar that jumped straight from 0 to 1 would pass the rising check but leave this
            // false.
            sawPartial = sawPartial || (lastFill > 0.0f && lastFill < 1.0f);
            return !c->isLoading();
        },
        60);
    EXPECT_TRUE(rose);
    EXPECT_TRUE(built);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), "Main");
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_TRUE(sawPartial) << "the bar follows the load step by step";
}

TEST_F(HandOver, StartGameWithoutAMainSceneDoesNothing) {
    ExpectErrorLine("Scene 'Main' is not registered");
    GameController* c = Make({false, true});
    c->StartGame();
    EXPECT_FALSE(c->isLoading());
}
