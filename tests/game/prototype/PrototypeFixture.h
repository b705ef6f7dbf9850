#pragma once
// The prototype scene loaded from content, with its parts at hand and helpers that act as a
// person at the controls would: clicks on the drawn buttons, rolls with a known die.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/prototype/AuctionManager2D.h"
#include "game/prototype/BoardManager.h"
#include "game/prototype/GameSystem.h"
#include "game/prototype/PlayerManager.h"
#include "game/prototype/PropertyManager.h"
#include "game/prototype/PrototypeContentLoader.h"
#include "game/prototype/TowDPlayerHud.h"
#include "game/scenes/PrototypeScene.h"
#include "support/CleanEngine.h"

namespace prototest {

using aqar::GameState;
using aqar::Unit;

class PrototypeTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(7);
        engine::Canvas::SetScreenSize({1280, 720});
        input = std::make_unique<engine::ScriptedInput>();
    }
    void TearDown() override {
        input.reset();
        CleanEngineTest::TearDown();
    }

    static aqar::PrototypeContent DefaultContent() {
        return aqar::PrototypeContentLoader::LoadEmbedded();
    }

    // Loads the scene and runs the frame in which the players are placed.
    void Load(const aqar::PrototypeContent& content = DefaultContent()) {
        aqar::RegisterPrototypeScene(content);
        engine::SceneManager::LoadScene("Prototype");
        engine::HeadlessLoop::RunFrames(2);
        game = engine::GameObject::Find("GameSystem")->GetComponent<aqar::GameSystem>();
        ASSERT_NE(game, nullptr);
        players = game->playerManager;
        board = game->boardManager;
        properties = game->propertyManager;
        auction = game->auctionManager;
        ASSERT_EQ(players->playersUnits.size(), content.players.size());
    }

    Unit& U(int seat) { return *players->playersUnits.at(static_cast<std::size_t>(seat)); }
    aqar::TowDPlayerHud& Hud(int seat) {
        return *game->playersHUDs.at(static_cast<std::size_t>(seat));
    }
    std::shared_ptr<aqar::TwoDProperty> P(const std::string& name) {
        auto p = properties->GetPropertyByName(name);
        EXPECT_NE(p, nullptr) << name;
        return p;
    }
    // First square holding that deed, or of that kind.
    int SquareOf(const std::string& propertyName) const {
        for (aqar::BoardSquare* s : board->squares)
            if (s->property && s->property->propertyName == propertyName) return s->squareNumber;
        return -1;
    }
    int SquareOf(aqar::SqaureType type) const {
        for (aqar::BoardSquare* s : board->squares)
            if (s->sqaureType == type) return s->squareNumber;
        return -1;
    }

    static engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // A person's click where the button is drawn; the press lands two frames later.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const glm::vec2 at =
            button->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().center();
        ASSERT_EQ(engine::UiSystem::SelectableAt(at), button) << "covered or off screen";
        input->Click(at);
        engine::HeadlessLoop::RunFrames(2);
    }
    void Click(const std::string& name) { Click(ButtonNamed(name)); }
    void ClickBid(int seat) { Click("Bid " + std::to_string(seat + 1)); }

    // Puts a token on a square, body included, with no landing rule.
    void PlaceOn(int seat, int square) {
        Unit& unit = U(seat);
        unit.sqaureNumber = square;
        players->playersRbs.at(static_cast<std::size_t>(seat))
            ->SetPosition(board->SquareAt(square)->position);
    }
    // Makes the seat the next to roll.
    void NextToRoll(int seat) {
        const int n = static_cast<int>(players->playersUnits.size());
        players->currentPlayerIndex = (seat + n - 1) % n;
    }
    // Reseeds so the next die reads the returned value.
    static int KnownRoll(std::uint64_t seed) {
        engine::Random::InitState(seed);
        const int roll = engine::Random::Range(1, 4);
        engine::Random::InitState(seed);
        return roll;
    }
    // Clicks roll with a known die and waits until the landing is handled.
    int RollAndLand(std::uint64_t seed = 11) {
        const int roll = KnownRoll(seed);
        Click("RollButton");
        EXPECT_TRUE(engine::HeadlessLoop::RunUntil(
            [&] { return game->state != GameState::MOVE && !players->isMoving(); }, 600));
        return roll;
    }
    // Gives a deed to a seat as a purchase would, without paying.
    void Give(int seat, const std::string& name) { properties->AddProperty(U(seat), P(name)); }

    static void Seconds(float s) { engine::HeadlessLoop::RunSeconds(s); }
    static void Frames(int n) { engine::HeadlessLoop::RunFrames(n); }

    std::unique_ptr<engine::ScriptedInput> input;
    aqar::GameSystem* game = nullptr;
    aqar::PlayerManager* players = nullptr;
    aqar::BoardManager* board = nullptr;
    aqar::PropertyManager* properties = nullptr;
    aqar::AuctionManager2D* auction = nullptr;
};

}  // namespace prototest
