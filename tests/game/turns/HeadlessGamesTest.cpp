// Whole four-computer games on the shipped content, played in-process as `aqar --headless`
// plays them, read back through the event trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/Trace.h"
#include "app/TracePayloads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "tests/game/turns/SeededGame.h"

namespace {

using nlohmann::json;

// Keeps the trace as raw text, so that two runs can be compared byte for byte and the member order
// of a line can still be seen.
struct Played {
    aqar::GameRunResult result;
    std::string trace;
};

// The turn limit ends a game that finds no winner; the whole-game tests rely on the default being
// high enough for one to be found.
Played Play(unsigned seed, int maxTurns = 2000) {
    aqar::GameRunOptions options;
    options.maxTurns = maxTurns;
    seededgame::SeededGame game = seededgame::Play(seed, options);
    return {game.result, game.trace};
}

// Expects one JSON value on each line. A malformed or blank line makes the parser throw, which
// fails the calling test; an empty trace gives an empty list.
std::vector<json> Lines(const std::string& trace) {
    std::vector<json> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Gives an empty string for a null sender or one that is not a player, so callers can compare
// names without checking the shape first.
std::string PlayerOf(const json& ref) {
    return ref.is_object() && ref.contains("player") ? ref["player"].get<std::string>() : "";
}

// The turn rules a whole game must keep, checked on its trace: a token moves only in its own
// turn and never while it is a prisoner, a prisoner leaves only by a jail card, its bail or a
// double in its own turn, and the game's turn count is the count of OnEndTurn.
void ExpectSoundTurns(const std::vector<json>& lines, const aqar::GameRunResult& result) {
    // Empty until the first OnEndTurn, so a landing by a named player before that fails the check.
    std::string turnOf;
    std::set<std::string> prisoners;
    std::map<std::string, int> balance;
    // Both flags describe the current turn and are the two reasons for which OnLeaveJail is
    // accepted.
    bool bailPaid = false, doubleRolled = false;
    int turns = 0, winners = 0;
    for (const json& line : lines) {
        const std::string channel = line["channel"];
        const std::string sender = PlayerOf(line["sender"]);
        const json& data = line["data"];
        if (channel == "OnEndTurn") {
            ++turns;
            // The sender is taken as the player whose turn now begins, and the flags are cleared
            // so that a bail or double from the turn before cannot excuse a release in this one.
            turnOf = sender;
            bailPaid = doubleRolled = false;
        } else if (channel == "OnBalanceChanged") {
            // The payload is the new balance, so the payment is the old value less the new one:
            // 1200 followed by 1150 is a payment of 50 and counts as bail. The count check keeps
            // the lookup from inserting a zero for an unknown player.
            if (sender == turnOf && balance.count(sender) &&
                balance[sender] - data.get<int>() == 50)
                bailPaid = true;
            // Stored after the comparison, which needs the previous balance.
            balance[sender] = data.get<int>();
        } else if (channel == "OnSetupPlayers") {
            // Fills in the opening balances so that a player's first change already has a value to
            // be measured against.
            for (const json& p : data["players"]) balance[PlayerOf(p)] = 1200;
        } else if (channel == "OnDiceRolled") {
            // Once a double is rolled it holds for the rest of the turn, even if a later throw is
            // not one.
            doubleRolled = doubleRolled || data["isDouble"].get<bool>();
        } else if (channel == "OnPlayerLanded") {
            // A fatal assertion leaves this function at once, without ending the calling test. It
            // also requires the function to return void.
            ASSERT_EQ(sender, turnOf) << "moved in another player's turn, frame " << line["frame"];
            ASSERT_FALSE(prisoners.count(sender))
                << sender << " moved in prison, frame " << line["frame"];
        } else if (channel == "OnJail") {
            prisoners.insert(sender);
        } else if (channel == "OnUseJailCard") {
            // The card frees the prisoner by itself, so neither bail nor a double is asked for
            // here.
            prisoners.erase(sender);
        } else if (channel == "OnLeaveJail") {
            ASSERT_EQ(sender, turnOf) << "frame " << line["frame"];
            ASSERT_TRUE(bailPaid || doubleRolled)
                << sender << " left prison without bail or a double, frame " << line["frame"];
            // Removed after the checks; from here on the player may land on squares again.
            prisoners.erase(sender);
        } else if (channel == "OnDeclareWinner") {
            ++winners;
            EXPECT_EQ(sender, result.winner);
        }
    }
    // Exactly one winner is required, so this function suits games played to their end and not
    // ones cut off by a turn limit.
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(turns, result.turns);
}

class HeadlessGame : public ::testing::TestWithParam<unsigned> {};

// Checks first that the game really finished, then reads the whole trace against the turn rules.
TEST_P(HeadlessGame, EndsWithAWinnerKeepingTheTurnRules) {
    Played played = Play(GetParam());
    EXPECT_FALSE(played.result.winner.empty()) << "no winner after " << played.result.turns;
    EXPECT_FALSE(played.result.stalled);
    ExpectSoundTurns(Lines(played.trace), played.result);
}

// The upper end of the range is left out, so the seeds are 1 to 50 and the tests are named Seed1
// to Seed50.
INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessGame, ::testing::Range(1u, 51u),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });

// Both games run in the same process, so this also shows that nothing left over from the first
// changes the second.
TEST(HeadlessGameTrace, SameSeedGivesTheSameTraceTwice) {
    Played first = Play(7);
    Played second = Play(7);
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.result.winner, second.result.winner);
    EXPECT_EQ(first.result.turns, second.result.turns);
    // Compares inside EXPECT_TRUE so that a failure prints the offset of the first difference and
    // not two whole traces.
    EXPECT_TRUE(first.trace == second.trace)
        << "the traces part at byte "
        << std::mismatch(first.trace.begin(), first.trace.end(), second.trace.begin(),
                         second.trace.end())
                   .first -
               first.trace.begin();
}

// Every line is one raise with the five members in order; senders and references name their
// class and object, and a token, deed or square says which one it is.
TEST(HeadlessGameTrace, LinesCarryTheRaiseAndItsNamedParts) {
    // Twelve turns are too few for this seed to produce a winner, so the run ends at its limit
    // with the winner empty.
    Played played = Play(3, 12);
    EXPECT_TRUE(played.result.winner.empty());
    EXPECT_EQ(played.result.turns, 12);
    std::vector<json> lines = Lines(played.trace);
    ASSERT_FALSE(lines.empty());
    std::set<std::string> seen;
    for (const json& line : lines) {
        seen.insert(line["channel"].get<std::string>());
        ASSERT_TRUE(line["sender"].is_object() || line["sender"].is_null());
        ASSERT_TRUE(line["frame"].is_number_integer());
        ASSERT_TRUE(line["time"].is_number());
    }
    // The plain json type sorts its keys and so loses the written order. The first line is
    // therefore read again as text and parsed with the type that keeps it.
    std::istringstream first(played.trace);
    std::string head;
    std::getline(first, head);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(head.rfind("{\"frame\":", 0), 0u) << head;
    nlohmann::ordered_json line0 = nlohmann::ordered_json::parse(head);
    std::vector<std::string> order;
    for (auto it = line0.begin(); it != line0.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "time", "channel", "sender", "data"}));

    // The shape of the payload depends on the channel. A channel that does not turn up in these
    // twelve turns is simply not checked.
    for (const json& line : lines) {
        const std::string channel = line["channel"];
        const json& data = line["data"];
        if (channel == "OnEndTurn") {
            EXPECT_EQ(line["sender"]["class"], "PlayerBehavior");
            EXPECT_TRUE(line["sender"].contains("player"));
            EXPECT_TRUE(data["isBankrupt"].is_boolean());
            EXPECT_TRUE(data.contains("bankruptPlayer"));
        } else if (channel == "OnDiceStartedRolling") {
            EXPECT_TRUE(data.is_null());
        } else if (channel == "OnBalanceChanged") {
            EXPECT_TRUE(data.is_number_integer());
        } else if (channel == "OnLandedOnUnclaimedProperty") {
            EXPECT_EQ(data["property"]["class"], "Property");
            EXPECT_TRUE(data["property"]["property"].is_string());
            EXPECT_TRUE(data["player"]["player"].is_string());
        } else if (channel == "OnGetAllProperties") {
            EXPECT_TRUE(data.is_array());
        } else if (channel == "OnDrawChanceCard") {
            // The action is code and has no written form, so it appears as null.
            EXPECT_TRUE(data["cardAction"].is_null());
            EXPECT_TRUE(data["cardType"] == "LUCK" || data["cardType"] == "COURT");
        } else if (channel == "OnPropertyOwned") {
            EXPECT_TRUE(data["player"]["player"].is_string());
        }
        // Applies to every channel, including those without a branch above; a payload object with
        // this member fails.
        EXPECT_FALSE(data.is_object() && data.contains("unknown")) << channel;
    }
    // Keeps the loop from passing on a trace that lacks the basic channels of play.
    for (const char* channel : {"OnSetupPlayers", "OnEndTurn", "OnDiceRolled", "OnPlayerLanded"})
        EXPECT_TRUE(seen.count(channel)) << channel;
}

}  // namespace

namespace {

// Records the game's own flow rarely carries: a square reference, enumeration names, an absent
// creditor, fundraising assets and a card's action.
TEST(HeadlessGameTrace, RecordsNameSquaresEnumerationsAndMissingValues) {
    // Held in an optional so that the engine can be torn down at a chosen point before the checks,
    // and still be cleaned up if an assertion returns early.
    std::optional<testsupport::CleanEngine> clean;
    clean.emplace();
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::Random::InitState(1);
    aqar::GameRunOptions options;
    options.seats = {false, false};
    // Two frames are enough to get a board with its squares and deeds; no play is needed, since
    // the records below are built by hand.
    options.maxFrames = 2;
    aqar::PlayHeadlessGame(options);
    engine::GameObject* root = engine::GameObject::Find("GameManager");
    ASSERT_NE(root, nullptr);
    auto* board = root->GetComponentInChildren<aqar::Board>();
    ASSERT_NE(board, nullptr);

    // Copied as a string because the board is gone by the time the name is compared.
    const std::string deedName = board->squares[1]->property->propertyName;
    // Each record is written as the channel that carries it declares it.
    namespace tr = aqar::trace;
    std::vector<json> lines;
    // Turns a record into trace data under its channel's event, then passes sender and data
    // through text into the plain json type. The kept lines hold no pointers into the scene, and
    // comparing them does not depend on member order.
    auto keep = [&lines](const tr::json& sender, const auto& channel, auto record) {
        const tr::json data = tr::Data(channel.event(), aqar::Payload::Of(std::move(record)));
        lines.push_back(
            {{"sender", json::parse(sender.dump())}, {"data", json::parse(data.dump())}});
    };
    namespace Ch = aqar::Channels;
    aqar::OnTouchedEventData touch;
    touch.touchContext = aqar::TouchContext::MORTGAGING;
    keep(tr::Ref(board->squares[5]), Ch::OnTouched, touch);
    aqar::OnBankruptcyEventData debt;
    // The bankrupt player and the creditor are left unset and must come out as null, not be
    // dropped from the record.
    debt.playerSquares = {board->squares[1], board->squares[3]};
    keep(tr::Ref(board), Ch::OnBankruptcy, debt);
    aqar::OnDrawChanceCardEventData card;
    card.cardType = aqar::Chance_Card_type::LUCK;
    card.cardText = "حظ";
    // A real callable is set, so the null expected below comes from how actions are written and
    // not from an empty field.
    card.cardAction = [] {};
    keep(nullptr, Ch::OnDrawChanceCard, card);
    aqar::OnStartFundraisingEventData funds;
    // The 30 given here is the value expected back as mortgageValue.
    funds.assets = {aqar::FundraisingItem(board->squares[1]->property, 0, 30)};
    funds.isOwedToBank = true;
    funds.amountOwed = 70;
    keep(tr::Ref(board), Ch::OnStartFundraising, funds);
    // Everything needed has been copied into lines and deedName, so the scene can go before the
    // checks.
    clean.reset();

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["sender"],
              (json{{"class", "SquareBehavior"}, {"object", "Square 5"}, {"square", 5}}));
    EXPECT_EQ(lines[0]["data"], (json{{"touchContext", "MORTGAGING"}}));
    EXPECT_TRUE(lines[1]["data"]["bankruptPlayer"].is_null());
    EXPECT_TRUE(lines[1]["data"]["benificaryName"].is_null());
    EXPECT_EQ(lines[1]["data"]["playerSquares"][1]["square"], 3);
    EXPECT_TRUE(lines[2]["sender"].is_null());
    // Compares the whole object, so a missing or extra member fails too. willBankrupt is not set
    // above and shows its default.
    EXPECT_EQ(lines[2]["data"], (json{{"cardText", "حظ"},
                                      {"cardType", "LUCK"},
                                      {"willBankrupt", false},
                                      {"cardAction", nullptr}}));
    const json& item = lines[3]["data"]["assets"][0];
    EXPECT_EQ(item["property"]["class"], "Property");
    EXPECT_EQ(item["property"]["property"], deedName);
    EXPECT_EQ(item["mortgageValue"], 30);
    EXPECT_EQ(lines[3]["data"]["isOwedToBank"], true);
    EXPECT_EQ(lines[3]["data"]["amountOwed"], 70);
}

// With listeners named, a line lists every listener its raise reached, one registered by a
// handler during the raise included, and lines still come in the order the raises started.
TEST(HeadlessGameTrace, ListenersAreNamedByOwnerAndFieldInTheOrderReached) {
    // Starts from an empty engine. The two channels have names of their own, apart from the
    // game's.
    engine::Engine::Reset();
    aqar::GameEvent& outer = aqar::GameEvent::Get("test.TraceListenersOuter");
    aqar::GameEvent& inner = aqar::GameEvent::Get("test.TraceListenersInner");
    engine::GameObject* object = engine::GameObject::Create("Probe");
    auto* first = object->AddComponent<aqar::GameEventListener>(&outer);
    first->ownerName = "Probe";
    first->fieldName = "first";
    // Does two things in the middle of the outer raise: it adds a listener to the channel being
    // raised, then raises a second channel inside the first.
    first->response.AddListener([&](engine::Component*, const aqar::Payload&) {
        engine::GameObject* late = engine::GameObject::Create("Late");
        late->AddComponent<aqar::GameEventListener>(&outer)->ownerName = "Late";
        inner.Raise(nullptr);
    });
    std::ostringstream out;
    {
        // The second argument asks for listener names. The block ends the trace before the engine
        // is reset and the text is read.
        aqar::EventTraceScope scope(out, true);
        outer.Raise(nullptr);
    }
    engine::Engine::Reset();
    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    // The inner raise finishes first, yet the outer line comes first because its raise started
    // first.
    EXPECT_EQ(lines[0]["channel"], "test.TraceListenersOuter");
    // The late listener has an owner but no field name, so it is written without a dot.
    EXPECT_EQ(lines[0]["listeners"], (json{"Probe.first", "Late"}));
    EXPECT_EQ(lines[1]["channel"], "test.TraceListenersInner");
    // A raise that reaches nobody still has the member, as an empty array.
    EXPECT_EQ(lines[1]["listeners"], json::array());
}

}  // namespace
