// The menus and the flat prototype pressed at random from a fixed seed: random points, random
// reachable widgets, drags and wheel turns. Nothing may crash, the seat choice keeps its rules,
// and there is always something to press.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "FuzzPointer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/content/ContentLoader.h"
#include "game/menu/GameController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/menu/PlayerSelector.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/prototype/GameSystem.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/PrototypeScene.h"

namespace {

constexpr glm::vec2 kScreen{1280, 720};

// Gives each test a fresh engine with a fixed random seed and a captured log. An error line in
// that log fails the test at teardown, even when the test's own assertions held.
class SceneFuzz : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        // This seeds the engine's own random numbers. The pointer has a separate generator with
        // its own seed, and a run can be replayed only if both stay fixed.
        engine::Random::InitState(5505);
        engine::Log::SetPrinting(false);
        engine::Canvas::SetScreenSize(kScreen);
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        // The lines must be read before the reset below destroys the capture.
        for (const engine::LogLine& line : log->Lines())
            EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
        log.reset();
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrinting(true);
    }
    static std::string SceneName() {
        engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
        return scene ? scene->name() : "";
    }
    // A freshly made widget or timer may need its first frame; give it one before judging.
    static bool SomethingToPress() {
        // Looks, runs a frame, then looks once more. A playing tween counts as a way on, because
        // the screen may still be changing. A false result has cost two extra frames that the
        // caller's frame counter does not see.
        for (int tries = 0; tries < 2; ++tries) {
            if (!fuzztest::ReachableWidgets().empty() || engine::Tweens::PlayingCount() > 0)
                return true;
            engine::HeadlessLoop::RunFrames(1);
        }
        return false;
    }

    std::unique_ptr<engine::LogCapture> log;
};

// The seat choice as the selection scene must keep it: two to four seats, one at least a person,
// a frame per seat whose toggle shows the seat.
void CheckSeats(const std::string& where) {
    aqar::GameController* controller = aqar::GameController::Instance();
    ASSERT_NE(controller, nullptr) << where;
    const std::vector<bool>& seats = controller->players;
    ASSERT_GE(seats.size(), 2u) << where;
    ASSERT_LE(seats.size(), 4u) << where;
    // False marks a person's seat, so {true, false} passes and {true, true} fails.
    ASSERT_TRUE(std::find(seats.begin(), seats.end(), false) != seats.end())
        << where << ": every seat is a computer";
    engine::GameObject* selectorObject = engine::GameObject::Find("Selector");
    // Without a selector there are no frames to compare, and the check ends with the seat list
    // alone.
    if (!selectorObject) return;
    auto* selector = selectorObject->GetComponent<aqar::PlayerSelector>();
    if (!selector) return;
    // Counts living frames only, so it doubles as the seat index. If the second of three handles
    // is dead, the third is compared with seat 1, not seat 2.
    std::size_t frames = 0;
    for (const engine::Handle<engine::GameObject>& handle : selector->playerFrames) {
        engine::GameObject* frame = handle.Get();
        if (!frame || frame->isDestroyed()) continue;
        auto* toggle = frame->GetComponentInChildren<engine::Toggle>(true);
        ASSERT_NE(toggle, nullptr) << where;
        // Must come before the lookup below: one frame too many would read past the end of seats.
        ASSERT_LT(frames, seats.size()) << where << ": more frames than seats";
        EXPECT_EQ(toggle->isOn(), seats[frames]) << where << ": frame " << frames;
        ++frames;
    }
    EXPECT_EQ(frames, seats.size()) << where << ": a frame per seat";
}

TEST_F(SceneFuzz, MenusKeepTheSeatRulesUnderRandomPresses) {
    ASSERT_EQ(aqar::RegisterMenuScenes(), 0);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    engine::HeadlessLoop::RunFrames(2);
    fuzztest::FuzzPointer pointer(6606, kScreen);
    int boards = 0, visits = 0, framesInScene = 0;
    std::string last = SceneName();
    // Input runs on every pass, but the rules are checked only on multiples of 30, which is at
    // most 1000 checks for 30000 frames.
    for (int frame = 0; frame < 30000 * fuzztest::FrameFactor(); ++frame) {
        pointer.Step(0.15f, 0.6f);
        engine::HeadlessLoop::RunFrames(1);
        const std::string scene = SceneName();
        if (scene != last) {
            ++visits;
            // The increment below makes this 1 on the pass that notices the change, so that pass
            // is never judged. The next one can be, if its frame number is a multiple of 30.
            framesInScene = 0;
        }
        last = scene;
        // A scene's components first run on the frame after its load.
        if (++framesInScene < 2 || frame % 30 != 0) continue;
        const std::string where = "frame " + std::to_string(frame) + " in " + scene;
        if (scene == "Main") {
            // The board seats what the menu chose; then back to the start for more.
            engine::GameObject* players = engine::GameObject::Find("Players");
            aqar::GameController* controller = aqar::GameController::Instance();
            ASSERT_TRUE(players && controller) << where;
            const auto& seated = players->GetComponent<aqar::Players>()->activePlayers;
            // Equal sizes are asserted first because the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(seated.size(), controller->players.size()) << where;
            for (std::size_t i = 0; i < seated.size(); ++i)
                EXPECT_EQ(seated[i]->isComputer, controller->players[i]) << where << " seat " << i;
            ++boards;
            // The same pointer carries on in the new scene, with any drag or pinch it had under
            // way. Since last still holds Main, the next pass counts the return as a scene change,
            // so one board usually adds two visits.
            ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
            engine::HeadlessLoop::RunFrames(2);
            continue;
        }
        ASSERT_TRUE(scene == "Start" || scene == "Setup") << where;
        if (scene == "Setup") {
            // A failed ASSERT inside CheckSeats returns only from CheckSeats. The wrapper is what
            // stops the test as well.
            ASSERT_NO_FATAL_FAILURE(CheckSeats(where));
        }
        aqar::GameController* controller = aqar::GameController::Instance();
        // While a load is under way the menu may have nothing to press, so that moment is not
        // judged.
        if (controller && controller->isLoading()) continue;
        ASSERT_TRUE(SomethingToPress()) << where << ": nothing to press";
    }
    std::cout << "[ fuzz     ] menus: " << pointer.presses() << " presses, " << visits
              << " scene changes, " << boards << " boards reached\n";
    // Guards against an empty success: if Main was never checked, the comparison of seats with the
    // menu's choice never ran.
    EXPECT_GT(boards, 0) << "the pointer never started a game";
}

TEST_F(SceneFuzz, PrototypeSurvivesRandomPresses) {
    aqar::RegisterPrototypeScene();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Prototype"));
    engine::HeadlessLoop::RunFrames(2);
    fuzztest::FuzzPointer pointer(7707, kScreen);
    int games = 0;
    // With a factor of 1 this gives 400 checks, at frames 0, 30, 60 and so on up to 11970.
    for (int frame = 0; frame < 12000 * fuzztest::FrameFactor(); ++frame) {
        pointer.Step(0.15f, 0.6f);
        engine::HeadlessLoop::RunFrames(1);
        if (frame % 30 != 0) continue;
        // Looked up afresh at each check, because reloading the scene after a finished game
        // replaces the object.
        engine::GameObject* object = engine::GameObject::Find("GameSystem");
        ASSERT_NE(object, nullptr) << "frame " << frame;
        auto* game = object->GetComponent<aqar::GameSystem>();
        ASSERT_NE(game, nullptr);
        // A finished game is a valid end, so it is counted and the scene is loaded again. The two
        // frames let the new scene start before the pointer goes on.
        if (game->state == aqar::GameState::END) {
            ++games;
            ASSERT_TRUE(engine::SceneManager::LoadScene("Prototype"));
            engine::HeadlessLoop::RunFrames(2);
            continue;
        }
        ASSERT_TRUE(SomethingToPress())
            << "frame " << frame << ": nothing to press in state " << int(game->state);
    }
    // The number of ended games is only reported. A run in which no game ends still passes.
    std::cout << "[ fuzz     ] prototype: " << pointer.presses() << " presses, " << games
              << " games ended\n";
}

}  // namespace
