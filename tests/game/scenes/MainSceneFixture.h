/*
 * Tests run Load once, act through the helpers, then read the journal or the live objects. SetUp
 * prepares a repeatable random sequence and fresh content, which a test may replace before Load
 * builds the scene from it. Load fills gm, players, board and seat, and the helpers that act on
 * the game depend on them. Actions travel as raises on the game's own channels or as direct calls,
 * and the probe's listeners append what they hear to the journal, which WaitForLanding also uses
 * to tell when a move is over.
 */
#pragma once
// The Main scene built headless on a small 32-square board, with a probe that journals what
// travels on the channels, and helpers that act as the HUD, the cards and the dice would.

#include <gtest/gtest.h>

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
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentDefs.h"
#include "game/content/ContentTestSupport.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/menu/GameController.h"
#include "game/players/DiceController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "support/CleanEngine.h"

namespace scenetest {

using aqar::SquareType;
using Color = aqar::Property_Color;

// Corners at 0 (START), 8 (CLUB), 16 (BUS) and 24 (PRISON); square 17 counts double.
inline aqar::BoardContent FixtureContent() {
    struct Row {
        SquareType type;
        Color color;
    };
    // Short names keep the table below to one readable entry per square.
    const SquareType P = SquareType::PROPERTY, G = SquareType::GAS_STATION;
    // A row's position is its square number, so inserting or removing one shifts all later
    // squares, including the corners and the doubled square that tests address by number. For
    // example, the reds are 9 to 11, and the cyan group is 20, 21 and 23 with a gas station
    // between.
    const Row rows[] = {{SquareType::START, Color::NONE},
                        {P, Color::VIOLET},
                        {SquareType::LUCK, Color::NONE},
                        {P, Color::VIOLET},
                        {G, Color::NONE},
                        {P, Color::GREEN},
                        {SquareType::COURT, Color::NONE},
                        {P, Color::GREEN},
                        {SquareType::CLUB, Color::NONE},
                        {P, Color::RED},
                        {P, Color::RED},
                        {P, Color::RED},
                        {G, Color::NONE},
                        {P, Color::ORANGE},
                        {SquareType::LUCK, Color::NONE},
                        {P, Color::ORANGE},
                        {SquareType::BUS, Color::NONE},
                        {P, Color::PINK},
                        {P, Color::PINK},
                        {SquareType::COURT, Color::NONE},
                        {P, Color::CYAN},
                        {P, Color::CYAN},
                        {G, Color::NONE},
                        {P, Color::CYAN},
                        {SquareType::PRISON, Color::NONE},
                        {P, Color::BROWN},
                        {P, Color::BROWN},
                        {SquareType::LUCK, Color::NONE},
                        {P, Color::WHITE},
                        {P, Color::WHITE},
                        {P, Color::BLUE},
                        {P, Color::BLUE}};
    // The content builder takes two parallel lists, so each row adds to both, with Color::NONE
    // holding the place of a square without a colour.
    std::vector<SquareType> types;
    std::vector<Color> colors;
    for (const Row& row : rows) {
        types.push_back(row.type);
        colors.push_back(row.color);
    }
    aqar::BoardContent content = testsupport::FixtureContent(types, colors, "Deed ");
    // One known card is added to each deck: luck carries the JAIL_CARD action and court carries
    // JAIL.
    aqar::CardDef luck{aqar::Chance_Card_type::LUCK, {aqar::Card_Action::JAIL_CARD}, {0}, "luck"};
    aqar::CardDef court{aqar::Chance_Card_type::COURT, {aqar::Card_Action::JAIL}, {0}, "court"};
    content.cardDeck.luckCards.push_back(luck);
    content.cardDeck.courtCards.push_back(court);
    return content;
}

// One raise as the probe heard it.
struct Heard {
    std::string channel;
    std::string sender;  // a player's playerName, else the sender's object name
    aqar::Payload data;
};

class MainSceneTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // A fixed seed makes random draws repeat from run to run, so a failure can be reproduced.
        engine::Random::InitState(20240611);
        content = FixtureContent();
    }

    // Channels the probe journals; it registers before the scene, so it hears the set-up too.
    static constexpr std::string_view kProbed[] = {aqar::Channels::OnSetupPlayers,
                                                   aqar::Channels::OnEndTurn,
                                                   aqar::Channels::OnJailOptions,
                                                   aqar::Channels::OnUseJailCard,
                                                   aqar::Channels::OnDeclareWinner,
                                                   aqar::Channels::OnJail,
                                                   aqar::Channels::OnPlayerLanded,
                                                   aqar::Channels::OnAlert,
                                                   aqar::Channels::OnBalanceChanged,
                                                   aqar::Channels::OnPropertyOwned,
                                                   aqar::Channels::OnEnterAuction,
                                                   aqar::Channels::OnEnterTrade,
                                                   aqar::Channels::OnDrawChanceCard,
                                                   aqar::Channels::OnStartFundraising,
                                                   aqar::Channels::OnBankruptcy,
                                                   aqar::Channels::OnDiceRolled,
                                                   aqar::Channels::OnDiceStartedRolling,
                                                   aqar::Channels::OnLandedOnClaimedProperty,
                                                   aqar::Channels::OnLandedOnUnclaimedProperty,
                                                   aqar::Channels::OnShowTurnButtons,
                                                   aqar::Channels::OnUpgrade,
                                                   aqar::Channels::OnMortgage,
                                                   aqar::Channels::OnDemortgage,
                                                   aqar::Channels::OnGetPlayerByName};

    // seats: the menu hand-over; none builds the scene with its default seat list.
    void Load(std::optional<std::vector<bool>> seats = std::nullopt) {
        // No value and an empty list are different cases: without a value no GameController exists
        // and the scene falls back to its defaults, while an empty list is handed over as a menu
        // with zero seats.
        if (seats) {
            engine::GameObject* menu = engine::GameObject::Create("GameController");
            menu->AddComponent<aqar::GameController>()->players = *seats;
        }
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        // Loading Main replaces the current scene, and the probe has to live through that to hear
        // the set-up.
        engine::GameObject::DontDestroyOnLoad(probe);
        for (std::string_view channel : kProbed) {
            auto* l = probe->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
            // The callback outlives this loop, so it captures its own copy of the channel name.
            std::string name(channel);
            l->response.AddListener(
                [this, name](engine::Component* sender, const aqar::Payload& d) {
                    journal.push_back({name, NameOf(sender), d});
                });
        }
        // The scene is built from content right after this, so a test that wants other content
        // assigns it before calling Load.
        aqar::RegisterMainScene(content);
        engine::SceneManager::LoadScene("Main");
        // The frame lets the requested load run; tests expect the first turn to be open when Load
        // returns.
        engine::HeadlessLoop::RunFrames(1);
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        // The ASSERT macros return from the enclosing function and need it to be void, which is
        // why Load delivers its results through members.
        ASSERT_NE(root, nullptr);
        gm = root->GetComponent<aqar::GameManager>();
        ASSERT_NE(gm, nullptr);
        players = gm->players;
        board = gm->board;
        ASSERT_NE(players, nullptr);
        ASSERT_NE(board, nullptr);
        // This is a copy taken once, so seat[0] means the first seat throughout the test,
        // whoever's turn it is.
        seat = players->players;  // the tokens in seat order, kept after bankruptcies
    }

    // A player's object name and playerName differ: the third seat's object is
    // "GreenPlayer(Clone)", yet the journal records its playerName. A raise without a sender is
    // stored as an empty string.
    static std::string NameOf(engine::Component* sender) {
        if (!sender) return "";
        if (auto* p = dynamic_cast<aqar::PlayerBehavior*>(sender)) return p->playerName;
        return sender->gameObject()->GetName();
    }

    // Returns copies in the order heard, so front() is the earliest and back() the latest, and the
    // result stays usable while further raises grow the journal.
    std::vector<Heard> On(std::string_view channel) const {
        std::vector<Heard> out;
        for (const Heard& h : journal)
            if (h.channel == channel) out.push_back(h);
        return out;
    }
    // Counts from the start of scene set-up, not from the last action; to measure one action,
    // compare the count before and after it. The cast allows comparison with plain int literals.
    int Count(std::string_view channel) const { return static_cast<int>(On(channel).size()); }
    template <class T>
    T* Last(std::string_view channel) const {
        // Null means nothing was heard on the channel, so a test asserts on the result before
        // reading from it.
        std::vector<Heard> heard = On(channel);
        return heard.empty() ? nullptr : heard.back().data.As<T>();
    }
    // Channel names in the order heard, for the channels asked about.
    std::vector<std::string> Sequence(std::initializer_list<std::string_view> channels) const {
        // The journal is the outer loop, so the result follows the order of the raises and not of
        // the arguments. Naming a channel twice would list each of its raises twice.
        std::vector<std::string> out;
        for (const Heard& h : journal)
            for (std::string_view c : channels)
                if (h.channel == c) out.push_back(h.channel);
        return out;
    }

    // Read afresh on each call, so it follows the turn; it is null when the scene has no seats.
    aqar::PlayerBehavior* Current() const { return players->GetCurrentPlayer(); }
    aqar::SquareBehavior* Square(int n) const {
        // at() throws on a bad number instead of reading past the board; a negative n becomes a
        // huge index and throws too.
        return board->squares.at(static_cast<std::size_t>(n));
    }
    aqar::Property* Deed(int n) const { return Square(n)->property; }

    static void Raise(std::string_view channel, engine::Component* sender,
                      const aqar::Payload& d = {}) {
        // Uses the same channel lookup as the probe, so a helper's raise on a probed channel is
        // journaled as well.
        aqar::GameEvent::Get(channel).Raise(sender, d);
    }

    void WaitForLanding() {
        // Landings already in the journal must not end the wait, so only a count above this one
        // does. The limit of 60 * 60 is 3600 frames, a minute at 60 frames a second.
        int before = Count(aqar::Channels::OnPlayerLanded);
        bool landed = engine::HeadlessLoop::RunUntil(
            [&] { return Count(aqar::Channels::OnPlayerLanded) > before; }, 60 * 60);
        ASSERT_TRUE(landed) << "no landing within a minute of game time";
    }
    // The dice announce a settled moving roll, as after a throw.
    void Roll(int total, bool isDouble = false) {
        // Only the result is raised, without a throw, so the test picks the total. isDouble is
        // independent of it: even an odd total can be marked as a double.
        auto d = std::make_shared<aqar::DiceRolledEventData>();
        d->diceValue = total;
        d->isDouble = isDouble;
        d->isMove = true;
        Raise(aqar::Channels::OnDiceRolled, gm->diceController, aqar::Payload::Share(d));
        // A roll that is meant to move nobody would fail this wait, so such a test raises the
        // event itself.
        WaitForLanding();
    }
    // Moves the current player forward to square n (never from 17, which counts double).
    void MoveCurrentTo(int n) {
        // Calls MovePlayer directly instead of announcing a dice result, with the step count
        // worked out from where the player stands now.
        gm->MovePlayer(board->CalcDistance(Current()->currentSquare, n));
        WaitForLanding();
    }
    // The HUD's end-turn press for a computer player.
    void EndTurn() { Raise(aqar::Channels::OnEndTurnClicked, Current()); }
    // The for-sale card's buy press.
    void Buy(int n) {
        // The payload names the deed but no buyer; choosing who pays is left to the listeners.
        auto d = std::make_shared<aqar::OnBuyEventData>();
        d->property = Deed(n);
        Raise(aqar::Channels::OnBuy, Deed(n), aqar::Payload::Share(d));
    }
    // The touched square is identified by the sender alone, since the payload carries only the
    // context.
    void Touch(int n, aqar::TouchContext context) {
        auto d = std::make_shared<aqar::OnTouchedEventData>();
        d->touchContext = context;
        Raise(aqar::Channels::OnTouched, Square(n), aqar::Payload::Share(d));
    }
    // Board set-up shortcut: hands a square to a player with its marker, no money moves.
    void Give(aqar::PlayerBehavior* p, int n) { Square(n)->ChangeOwner(p); }

    aqar::BoardContent content;
    // Nothing in the fixture clears this, so entries from set-up stay ahead of those a test
    // causes.
    std::vector<Heard> journal;
    // Null until Load has run; these point at objects that belong to the scene.
    aqar::GameManager* gm = nullptr;
    aqar::Players* players = nullptr;
    aqar::Board* board = nullptr;
    std::vector<aqar::PlayerBehavior*> seat;
};

}  // namespace scenetest
