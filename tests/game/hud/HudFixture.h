#pragma once
// The board scene with its HUD, built headless on a 32-square board, with a probe that journals
// every channel raise, and helpers that act as the dice and as a person at the buttons.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentDefs.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/hud/HUDManager.h"
#include "game/hud/PlayerHUD.h"
#include "game/menu/GameController.h"
#include "game/players/DiceController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "support/CleanEngine.h"

namespace hudtest {

using aqar::SquareType;

// Corners 0 START, 8 CLUB, 16 BUS, 24 PRISON; 2 LUCK and 6 COURT; 4 and 20 gas stations.
aqar::BoardContent FixtureBoard();
// One card per deck, so every draw is known.
void SetDecks(aqar::BoardContent& content, aqar::CardDef luck, aqar::CardDef court);
aqar::CardDef MakeCard(aqar::Chance_Card_type type, aqar::Card_Action action, int arg,
                       std::string text);

struct Heard {
    std::string channel;
    std::string sender;  // a player's playerName, else the sender's object name
    aqar::Payload data;
    long frame = 0;
};

class HudTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override;

    // Builds and activates the scene; seats: true for a computer seat.
    void Load(std::vector<bool> seats);

    std::vector<Heard> On(std::string_view channel) const;
    int Count(std::string_view channel) const { return static_cast<int>(On(channel).size()); }
    template <class T>
    T* Last(std::string_view channel) const {
        std::vector<Heard> heard = On(channel);
        return heard.empty() ? nullptr : heard.back().data.As<T>();
    }
    // Names of the channels asked about, in the order they were raised.
    std::vector<std::string> Sequence(std::initializer_list<std::string_view> channels) const;
    // Raises after the index-th journal entry only, for "what came after".
    std::vector<std::string> SequenceSince(std::size_t from,
                                           std::initializer_list<std::string_view> channels) const;

    aqar::PlayerBehavior* Current() const { return players->GetCurrentPlayer(); }
    aqar::SquareBehavior* Square(int n) const { return board->squares.at(std::size_t(n)); }
    aqar::Property* Deed(int n) const { return Square(n)->property; }

    engine::GameObject* GameUi() const { return hud->GetGameUi(); }
    engine::Button* UiButton(int child) const;
    engine::Button* RollButton() const { return UiButton(4); }
    engine::Button* EndTurnButton() const { return UiButton(0); }
    static bool Shown(const engine::Component* c);
    bool TurnButtonsShown() const;   // all four shown
    bool TurnButtonsHidden() const;  // all four hidden

    // The first card of that type under the HUD that is not being destroyed.
    template <class T>
    T* Card() const {
        for (const auto& child : hud->gameObject()->Children())
            if (!child->isDestroyed())
                if (T* t = child->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    int CardCount() const {
        int n = 0;
        for (const auto& child : hud->gameObject()->Children())
            if (!child->isDestroyed() && child->GetComponent<T>()) ++n;
        return n;
    }
    // The button under a card whose object has that name.
    static engine::Button* ButtonNamed(const engine::Component* card, std::string_view name);

    // The dice come to rest with these faces (a roll must be pending).
    void Settle(int a, int b);
    // A person presses roll and the dice show a and b; waits until the token has landed.
    void RollAndLand(int a, int b);
    void WaitForLanding(int before);
    void RunSeconds(float s) { engine::HeadlessLoop::RunSeconds(s); }
    void RunFrames(int n) { engine::HeadlessLoop::RunFrames(n); }
    static void Raise(std::string_view channel, engine::Component* sender,
                      const aqar::Payload& d = {});

    aqar::BoardContent content = FixtureBoard();
    std::vector<Heard> journal;
    aqar::GameManager* gm = nullptr;
    aqar::Players* players = nullptr;
    aqar::Board* board = nullptr;
    aqar::DiceController* dice = nullptr;
    aqar::HUDManager* hud = nullptr;
    std::vector<aqar::PlayerBehavior*> seat;
};

}  // namespace hudtest
