/*
 * Draws chance cards through the board's deck and checks the events that follow. A draw only
 * raises OnDrawChanceCard, whose record carries a cardAction callback; the card's effects are
 * raised when that callback is invoked. So the tests put their own cards into a deck list, start a
 * ChannelSpy for the effect channels, draw, and then run the callback taken from the announcement.
 * The last test also connects the teleport event to real token movement and follows it through the
 * headless loop until the jail event.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/board/CardDeck.h"
#include "game/board/ChanceCard.h"
#include "game/events/EventData.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::Card_Action;
using aqar::Chance_Card_type;
using boardtest::ChannelSpy;
using Names = std::vector<std::string>;

namespace {

class Cards : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
        drawer = AddPlayer("Drawer");
        deck = board->cardDeck;
    }

    // actions and args pair up by index, so args[i] belongs to actions[i]. The text also names the
    // game object, which is why it is moved into the card only after Create has used it.
    aqar::ChanceCard* MakeCard(std::vector<Card_Action> actions, std::vector<int> args,
                               std::string text = "card") {
        auto* o = engine::GameObject::Create(text);
        auto* card = o->AddComponent<aqar::ChanceCard>();
        card->actions = std::move(actions);
        card->args = std::move(args);
        card->cardText = std::move(text);
        return card;
    }

    // Draws from a luck deck holding only this card and runs the card's action.
    void DrawAndRun(aqar::ChanceCard* card) {
        deck->luckCards = {card};
        ChannelSpy drawn({aqar::Channels::OnDrawChanceCard});
        deck->DrawChanceCard(drawer, Chance_Card_type::LUCK);
        // A failed ASSERT leaves this helper only, not the calling test. It is needed here because
        // heard[0] below would be out of range if nothing had been announced.
        ASSERT_EQ(drawn.heard.size(), 1u);
        drawn.heard[0].data.As<aqar::OnDrawChanceCardEventData>()->cardAction();
    }

    static std::initializer_list<std::string_view> ActionChannels() {
        // The static list keeps its backing array alive for the whole run. Copying an
        // initializer_list does not copy its elements, so returning a local one would hand the
        // caller a view of a dead array.
        static const std::initializer_list<std::string_view> list{
            aqar::Channels::OnTeleport, aqar::Channels::OnChangePlayerBalance,
            aqar::Channels::OnSkipTurn, aqar::Channels::OnGiveJailCard};
        return list;
    }

    aqar::PlayerBehavior* drawer = nullptr;
    aqar::CardDeck* deck = nullptr;
};

}  // namespace

TEST_F(Cards, ADrawAnnouncesTheCardAsItsOwnTypeAndAppliesNothingYet) {
    auto* card = MakeCard({Card_Action::CHANGE_BALANCE, Card_Action::SKIP_TURN}, {200, 0}, "نص");
    card->type = Chance_Card_type::COURT;  // listed in the luck deck, typed court
    deck->luckCards = {card};
    ChannelSpy actions(ActionChannels());
    ChannelSpy drawn({aqar::Channels::OnDrawChanceCard});
    // One card is enough for three announcements, because drawing does not use it up.
    for (int i = 0; i < 3; ++i) deck->DrawChanceCard(drawer, Chance_Card_type::LUCK);

    ASSERT_EQ(drawn.heard.size(), 3u);
    auto* d = drawn.heard[0].data.As<aqar::OnDrawChanceCardEventData>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(drawn.heard[0].sender, drawer);
    EXPECT_EQ(d->cardText, "نص");
    EXPECT_EQ(d->cardType, Chance_Card_type::COURT);
    EXPECT_FALSE(d->willBankrupt);
    EXPECT_TRUE(actions.heard.empty());

    // Only the first of the three announcements is acted on, so one set of effects is expected, in
    // the order of the card's action list: the balance change with 200, then the skip.
    d->cardAction();
    EXPECT_EQ(actions.Names(), (Names{std::string(aqar::Channels::OnChangePlayerBalance),
                                      std::string(aqar::Channels::OnSkipTurn)}));
    EXPECT_EQ(*actions.heard[0].data.As<int>(), 200);
    EXPECT_EQ(actions.heard[0].sender, drawer);
    EXPECT_EQ(actions.heard[1].sender, drawer);
}

TEST_F(Cards, EveryActionRaisesItsChannelWithItsArgument) {
    struct Case {
        Card_Action action;
        int arg;
        std::string_view channel;  // empty: nothing
        // With a channel given, nullopt means the event must arrive without data, not with a zero.
        std::optional<int> payload;
    } cases[] = {
        {Card_Action::TELLEPORT, 11, aqar::Channels::OnTeleport, 11},
        {Card_Action::JAIL, 3, aqar::Channels::OnTeleport, 24},  // the argument is ignored
        {Card_Action::CHANGE_BALANCE, -75, aqar::Channels::OnChangePlayerBalance, -75},
        {Card_Action::CHANGE_BALANCE, 0, aqar::Channels::OnChangePlayerBalance, 0},
        {Card_Action::SKIP_TURN, 9, aqar::Channels::OnSkipTurn, std::nullopt},
        {Card_Action::JAIL_CARD, 9, aqar::Channels::OnGiveJailCard, std::nullopt},
        {static_cast<Card_Action>(99), 9, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so that heard holds nothing from the cases before it.
        ChannelSpy spy(ActionChannels());
        DrawAndRun(MakeCard({c.action}, {c.arg}));
        // Action 99 matches no known action and must raise nothing; the continue also keeps the
        // checks below from reading heard[0] of an empty list.
        if (c.channel.empty()) {
            EXPECT_TRUE(spy.heard.empty());
            continue;
        }
        ASSERT_EQ(spy.Names(), Names{std::string(c.channel)}) << static_cast<int>(c.action);
        EXPECT_EQ(spy.heard[0].sender, drawer);
        if (c.payload)
            EXPECT_EQ(*spy.heard[0].data.As<int>(), *c.payload) << static_cast<int>(c.action);
        else
            EXPECT_TRUE(spy.heard[0].data.empty());
    }
}

TEST_F(Cards, AnActionWithoutItsArgumentUsesZeroInsteadOfReadingPastTheList) {
    ChannelSpy spy(ActionChannels());
    engine::LogCapture log;
    // Two actions share one argument. JAIL_CARD takes index 0, and TELLEPORT at index 1 finds
    // nothing there, so it teleports to 0 and leaves a log line.
    DrawAndRun(MakeCard({Card_Action::JAIL_CARD, Card_Action::TELLEPORT}, {0}));
    ASSERT_EQ(spy.heard.size(), 2u);
    EXPECT_EQ(*spy.heard[1].data.As<int>(), 0);
    EXPECT_TRUE(log.Contains("has no argument for action 1"));
}

TEST_F(Cards, DrawsComeFromTheWholeDeckAndTheCardStaysIn) {
    std::vector<aqar::ChanceCard*> cards{MakeCard({}, {}, "a"), MakeCard({}, {}, "b"),
                                         MakeCard({}, {}, "c")};
    deck->courtCards = cards;
    ChannelSpy drawn({aqar::Channels::OnDrawChanceCard});
    // If each draw picks evenly among the three cards, the chance that a given one never shows up
    // in 60 draws is (2/3)^60, about 3 in 100 billion, so a random failure is not a practical
    // concern.
    for (int i = 0; i < 60; ++i) deck->DrawChanceCard(drawer, Chance_Card_type::COURT);
    std::set<std::string> seen;
    for (const auto& h : drawn.heard)
        seen.insert(h.data.As<aqar::OnDrawChanceCardEventData>()->cardText);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(deck->courtCards.size(), 3u);
}

TEST_F(Cards, AnEmptyDeckDrawsNothingAndAStaleActionDoesNothing) {
    deck->luckCards.clear();
    ChannelSpy drawn({aqar::Channels::OnDrawChanceCard});
    engine::LogCapture log;
    deck->DrawChanceCard(drawer, Chance_Card_type::LUCK);
    EXPECT_TRUE(drawn.heard.empty());
    EXPECT_TRUE(log.Contains("empty"));

    auto* card = MakeCard({Card_Action::SKIP_TURN}, {0});
    deck->luckCards = {card};
    deck->DrawChanceCard(drawer, Chance_Card_type::LUCK);
    ASSERT_EQ(drawn.heard.size(), 1u);
    // The announcement outlives its card here. The callback runs after the card's object has been
    // destroyed and a frame has passed, and it must then raise nothing.
    engine::GameObject::Destroy(card->gameObject());
    Frame();
    ChannelSpy actions(ActionChannels());
    drawn.heard[0].data.As<aqar::OnDrawChanceCardEventData>()->cardAction();
    EXPECT_TRUE(actions.heard.empty());
}

// The path a card's jail takes: teleport to 24, slide there, land, and the prison rule applies.
TEST_F(Cards, AJailCardSlidesTheTokenToTwentyFourAndLandsItInPrison) {
    drawer->currentSquare = 20;
    // Setting currentSquare does not touch the players lists. This call moves the token from the
    // list of square 0 to that of square 20, which the final checks on both lists depend on.
    board->ArrangePlayers(drawer, 0, 20);
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    auto* teleport = mover->AddComponent<aqar::GameEventListener>(
        &aqar::GameEvent::Get(aqar::Channels::OnTeleport));
    // Plays the part of the token mover: it turns the target number into a slide path from the
    // current square and starts the token on it. From 20 to 24 that is a single waypoint, as no
    // corner lies between.
    teleport->response.AddListener([this](engine::Component*, const aqar::Payload& data) {
        drawer->Step(board->GetSlidePositions(drawer->currentSquare, *data.As<int>()));
    });
    ChannelSpy outcome({aqar::Channels::OnJail, aqar::Channels::OnTeleport});
    DrawAndRun(MakeCard({Card_Action::JAIL}, {0}));
    ASSERT_EQ(outcome.Names(), Names{std::string(aqar::Channels::OnTeleport)});
    EXPECT_EQ(*outcome.heard[0].data.As<int>(), 24);

    // Movement takes several frames, so only the teleport has been heard so far. The limit of 600
    // makes a token that never lands fail the test instead of hanging it.
    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return outcome.heard.size() == 2; }, 600));
    EXPECT_EQ(outcome.heard[1].channel, aqar::Channels::OnJail);
    EXPECT_EQ(outcome.heard[1].sender, drawer);
    EXPECT_EQ(drawer->currentSquare, 24);
    EXPECT_EQ(Square(24)->players, std::vector<aqar::PlayerBehavior*>{drawer});
    EXPECT_TRUE(Square(20)->players.empty());
}
