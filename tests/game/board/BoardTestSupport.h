/*
 * Gives board tests a small, fixed world: SmallContent describes the squares and decks, BoardTest
 * builds a board from it and puts players on it, and ChannelSpy keeps what is raised meanwhile. A
 * test builds the board first, then adds players, creates a spy and calls Land, which raises the
 * landing event the board listens for. The spy then holds the outcome in the order it was raised.
 * Objects belong to the engine; the pointers kept here only refer to them.
 */
#pragma once
// A board built from content in code, players on it, and a spy that records what the board
// scene's channels carry.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentDefs.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"
#include "game/scenes/BoardBuilder.h"
#include "support/CleanEngine.h"

namespace boardtest {

// One raise as it was heard. The sender is a plain pointer, so it may be followed only while that
// component still exists.
struct Heard {
    std::string channel;
    engine::Component* sender = nullptr;
    aqar::Payload data;
};

// Listens on each named channel from its own object and keeps every raise in order.
class ChannelSpy {
  public:
    explicit ChannelSpy(std::initializer_list<std::string_view> channels) {
        object = engine::GameObject::Create("Spy");
        for (std::string_view name : channels) {
            auto* l = object->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(name));
            // The callback stores this and a copy of the name, because a string_view need not
            // outlive the constructor call.
            l->response.AddListener([this, n = std::string(name)](engine::Component* sender,
                                                                  const aqar::Payload& data) {
                heard.push_back({n, sender, data});
            });
        }
        // The destructor goes through this handle, since the object may have gone before the spy
        // does.
        handle = object->GetHandle();
    }

    // Leaves the channels at once: destruction waits for the end of the frame.
    ~ChannelSpy() {
        if (engine::GameObject* o = handle.Get()) {
            // Switching off comes first: until the frame ends, a raise could otherwise call back
            // into a spy that no longer exists.
            o->SetActive(false);
            engine::GameObject::Destroy(o);
        }
    }
    // The callbacks hold the address of this spy, so a copy would stay empty while the original
    // went on recording.
    ChannelSpy(const ChannelSpy&) = delete;
    ChannelSpy& operator=(const ChannelSpy&) = delete;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.channel);
        return names;
    }
    // Searches from the newest entry back and returns null when the channel was never heard. The
    // pointer leads into the vector, so the next raise or Clear can make it invalid.
    const Heard* Last(std::string_view channel) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->channel == channel) return &*it;
        return nullptr;
    }
    // Null also when the channel was not heard, so a test should assert the result before using
    // it.
    template <class T>
    T* LastAs(std::string_view channel) const {
        const Heard* h = Last(channel);
        return h ? h->data.As<T>() : nullptr;
    }
    void Clear() { heard.clear(); }

    std::vector<Heard> heard;

  private:
    engine::GameObject* object = nullptr;
    engine::Handle<engine::GameObject> handle;
};

// The landing outcomes, all at once: a test sees exactly which one a landing produced.
inline std::initializer_list<std::string_view> LandingChannels() {
    // Has to be static: an initializer_list does not own its elements, and the array behind a
    // local one would be gone when the function returns.
    static const std::initializer_list<std::string_view> list{
        aqar::Channels::OnLandedOnUnclaimedProperty,
        aqar::Channels::OnLandedOnClaimedProperty,
        aqar::Channels::OnStartFundraising,
        aqar::Channels::OnBankruptcy,
        aqar::Channels::OnJail,
        aqar::Channels::OnClub,
        aqar::Channels::OnBus,
        aqar::Channels::OnShowTurnButtons,
        aqar::Channels::OnDrawChanceCard};
    return list;
}

// Each level of rent is a different multiple, so an amount paid shows which level was charged: a
// rent of 10 gives 30, 60 and 90 for garage, lounge and market.
inline aqar::DeedDef Deed(std::string name, aqar::Property_Color color, int rent = 10) {
    aqar::DeedDef d;
    d.propertyName = std::move(name);
    d.propertyColor = color;
    d.price = 100;
    d.mortgage = 50;
    d.rent = rent;
    d.garageRent = rent * 3;
    d.loungeRent = rent * 6;
    d.marketRent = rent * 9;
    d.garagePrice = 60;
    d.loungePrice = 140;
    d.marketPrice = 260;
    return d;
}

// 32 squares with corners at 0 (START), 8 (CLUB), 16 (BUS) and 24 (PRISON), luck at 4 and 28,
// court at 12, gas stations at 6 and 20, and colour groups of three (two for GREEN).
inline aqar::BoardContent SmallContent() {
    using aqar::Property_Color;
    using aqar::SquareType;
    aqar::BoardContent c;
    auto add = [&c](SquareType t) { c.squares.push_back({t, std::nullopt}); };
    auto deed = [&c](SquareType t, Property_Color color) {
        // Read before the square is added, so the number in the name equals the square's index:
        // the first deed goes to index 1 and is called "deed 1".
        const int n = static_cast<int>(c.squares.size());
        c.squares.push_back({t, Deed("deed " + std::to_string(n), color)});
    };
    // Seven colours with three squares each make 21 deeds; two GREEN ones and two gas stations
    // bring them to 25, and seven squares without a deed complete the 32. The order of the calls
    // below fixes every index, so inserting one shifts the squares that tests address by number.
    const Property_Color groups[] = {
        Property_Color::RED,  Property_Color::BLUE,   Property_Color::PINK, Property_Color::ORANGE,
        Property_Color::CYAN, Property_Color::VIOLET, Property_Color::BROWN};
    add(SquareType::START);                                             // 0
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[0]);  // 1-3
    add(SquareType::LUCK);                                              // 4
    deed(SquareType::PROPERTY, Property_Color::GREEN);                  // 5
    deed(SquareType::GAS_STATION, Property_Color::NONE);                // 6
    deed(SquareType::PROPERTY, Property_Color::GREEN);                  // 7
    add(SquareType::CLUB);                                              // 8
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[1]);  // 9-11
    add(SquareType::COURT);                                             // 12
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[2]);  // 13-15
    add(SquareType::BUS);                                               // 16
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[3]);  // 17-19
    deed(SquareType::GAS_STATION, Property_Color::NONE);                // 20
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[4]);  // 21-23
    add(SquareType::PRISON);                                            // 24
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[5]);  // 25-27
    add(SquareType::LUCK);                                              // 28
    for (int i = 0; i < 3; ++i) deed(SquareType::PROPERTY, groups[6]);  // 29-31
    aqar::CardDef card;
    card.cardText = "card";
    card.actions = {aqar::Card_Action::JAIL_CARD};
    card.args = {0};
    c.cardDeck.luckCards = {card};
    // The luck deck already holds its own copy of the card, so this change reaches only the court
    // deck.
    card.type = aqar::Chance_Card_type::COURT;
    c.cardDeck.courtCards = {card};
    return c;
}

class BoardTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        engine::Random::InitState(7);
    }

    aqar::Board* BuildBoard(const aqar::BoardContent& content = SmallContent()) {
        board = aqar::BoardBuilder::Build(content);
        return board;
    }

    // A player token standing on square 0, registered there as the set-up would.
    aqar::PlayerBehavior* AddPlayer(const std::string& name, int balance = 1000) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* p = object->AddComponent<aqar::PlayerBehavior>();
        p->playerName = name;
        p->balance = balance;
        p->duration = 0.1f;
        // Only a board that already exists can register the player, so BuildBoard has to be called
        // first if the player is to stand on the start square.
        if (board) board->InsertPlayerInStart(p);
        return p;
    }

    // The at call throws on an index outside the board instead of reading past the end; the board
    // itself must have been built.
    aqar::SquareBehavior* Square(int n) const { return board->squares.at(n); }
    // Null on squares without a deed, such as 0 or 4 in the small content.
    aqar::Property* DeedAt(int n) const { return Square(n)->property; }

    // Deed n owned by player, shown on its square as a purchase would.
    void Own(int n, aqar::PlayerBehavior* player) { Square(n)->ChangeOwner(player); }

    // Lands the player on square n as the token's landing announcement would.
    void Land(aqar::PlayerBehavior* player, int n) {
        auto d = std::make_shared<aqar::PlayerLandedEventData>();
        // The old square has to be saved before currentSquare is overwritten. A landing from 0 on
        // 5 thus carries from 0 and to 5, and listeners already find the player on 5. The token
        // itself is not moved.
        d->fromSquare = player->currentSquare;
        d->toSquare = n;
        player->currentSquare = n;
        aqar::GameEvent::Get(aqar::Channels::OnPlayerLanded).Raise(player, aqar::Payload::Share(d));
    }

    // One step of a sixtieth of a second, for effects that wait for the end of a frame, such as
    // destruction.
    static void Frame() { engine::Engine::Frame(1.0f / 60.0f); }

    // Null until BuildBoard runs; a second build makes it point to the newer board.
    aqar::Board* board = nullptr;
};

}  // namespace boardtest
