/*
 * These tests load the Main scene and check what stands once it is built: the seats, the object
 * hierarchy, the listeners and their order, and the opening of the first turn. Most read the state
 * Load leaves behind, while a few then move a player, end a turn or disable the manager. Listener
 * order gets close attention because the first turn opens while the scene is still being created,
 * so whatever reacts to it must already be registered. The seat templates are also tested alone,
 * without a scene.
 */
#include "game/scenes/MainSceneFixture.h"

#include <algorithm>
#include <set>

#include "game/content/ContentLoader.h"
#include "game/players/Consts.h"
#include "game/scenes/SeatTemplates.h"

using namespace scenetest;
namespace C = aqar::Channels;

namespace {
// The index in the listener list stands for the order of hearing. The first listener on the object
// counts, and -1 means it has none on this channel.
int PositionOf(const aqar::GameEvent& channel, const engine::GameObject* owner) {
    const auto& ls = channel.listeners();
    for (std::size_t i = 0; i < ls.size(); ++i)
        if (ls[i]->gameObject() == owner) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> ChannelsOf(const engine::GameObject* object) {
    std::vector<std::string> names;
    // A listener without a channel yields an empty name instead of being skipped, so each position
    // still matches its component.
    for (auto* l : object->GetComponents<aqar::GameEventListener>())
        names.push_back(l->gameEvent ? l->gameEvent->name() : "");
    return names;
}
}  // namespace

using MainScene = MainSceneTest;

TEST_F(MainScene, DefaultSeatsWithoutHandOver) {
    Load();
    ASSERT_EQ(seat.size(), 4u);
    // Without a menu, seat 0 is a person and the other three are computers.
    const bool computer[] = {false, true, true, true};
    std::set<std::string> names;
    for (std::size_t i = 0; i < seat.size(); ++i) {
        EXPECT_EQ(seat[i]->index, static_cast<int>(i));
        EXPECT_EQ(seat[i]->balance, 1200);
        EXPECT_EQ(seat[i]->isComputer, computer[i]);
        EXPECT_EQ(static_cast<int>(seat[i]->playerType), static_cast<int>(i));
        EXPECT_EQ(seat[i]->currentSquare, 0);
        names.insert(seat[i]->playerName);
    }
    EXPECT_EQ(names.size(), 4u) << "seats are found by name, so the names must differ";
    // Start balances are plain assignments; the first turn is announced like every other.
    EXPECT_EQ(Count(C::OnBalanceChanged), 0);
    // Exact equality proves both the order and that each of the two was raised just once during
    // loading.
    EXPECT_EQ(Sequence({C::OnSetupPlayers, C::OnEndTurn}),
              (std::vector<std::string>{"OnSetupPlayers", "OnEndTurn"}));
    auto* setup = Last<aqar::SetupPlayersEventData>(C::OnSetupPlayers);
    ASSERT_NE(setup, nullptr);
    // Compares addresses: the payload must point at the live activePlayers list and not at a copy.
    EXPECT_EQ(setup->players, &players->activePlayers);
    EXPECT_EQ(On(C::OnEndTurn).front().sender, seat[0]->playerName);
    EXPECT_EQ(players->currentPlayer, 0);
    // Every token stands in its own slot of the start square.
    EXPECT_EQ(Square(0)->players, seat);
}

TEST_F(MainScene, HandOverSeatListDecidesSeatsAndComputers) {
    // Differs from the default seats in length and in the first two flags, so falling back to the
    // defaults cannot pass.
    Load(std::vector<bool>{true, false, true});
    ASSERT_EQ(seat.size(), 3u);
    EXPECT_TRUE(seat[0]->isComputer);
    EXPECT_FALSE(seat[1]->isComputer);
    EXPECT_TRUE(seat[2]->isComputer);
    // Seat i is always built from template i: red, purple, green.
    EXPECT_EQ(seat[2]->playerType, aqar::PlayerType::GREEN);
    // The suffix shows that the token is an instance of the template and not the template itself.
    EXPECT_EQ(seat[2]->gameObject()->GetName(), "GreenPlayer(Clone)");
    EXPECT_EQ(seat[2]->gameObject()->GetParent(), players->gameObject());
}

TEST_F(MainScene, SeatListsOutsideTheTemplatesAreClamped) {
    // Six entries meet four templates, so the last two are dropped and one turn opens as usual.
    Load(std::vector<bool>{false, true, true, true, true, false});
    EXPECT_EQ(seat.size(), 4u);
    EXPECT_EQ(Count(C::OnEndTurn), 1);
}

TEST_F(MainScene, EmptySeatListBuildsNoSeatsAndOpensNoTurn) {
    // Registered before Load because the message is logged while the scene is being built.
    ExpectErrorLine("seat list is empty");
    Load(std::vector<bool>{});
    EXPECT_TRUE(seat.empty());
    EXPECT_EQ(Count(C::OnEndTurn), 0);
    EXPECT_EQ(players->GetCurrentPlayer(), nullptr);
    // With no current player, each of these has to return quietly; the count below shows that no
    // turn was announced.
    gm->OnPlay();
    gm->OnEndTurn();  // nothing to pass to, nothing breaks
    gm->MovePlayer(3);
    EXPECT_EQ(Count(C::OnEndTurn), 0);
}

TEST_F(MainScene, OwnersHangBelowTheGameManager) {
    Load();
    engine::GameObject* root = gm->gameObject();
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_TRUE(players->gameObject()->IsChildOf(root));
    EXPECT_TRUE(board->gameObject()->IsChildOf(root));
    ASSERT_NE(gm->diceController, nullptr);
    EXPECT_TRUE(gm->diceController->gameObject()->IsChildOf(root));
    // Compared with the content rather than a literal, so the check holds for a board of any size.
    EXPECT_EQ(board->squares.size(), content.squares.size());
    EXPECT_TRUE(gm->fundraisingManager.valid());
}

TEST_F(MainScene, ListenersSitAtTheirOwnersPositions) {
    Load();
    // Compares whole lists, so adding, removing or reordering a listener on these objects fails
    // here and the list has to be updated on purpose.
    EXPECT_EQ(ChannelsOf(players->gameObject()),
              (std::vector<std::string>{"OnBuy", "OnLandedOnClaimedProperty", "OnTouched",
                                        "OnAuctionClicked", "OnRequestPlayerByName", "OnBankruptcy",
                                        "OnChangePlayerBalance", "OnSkipTurn", "OnGiveJailCard",
                                        "OnTeleport", "OnJail", "OnLeaveJail"}));
    EXPECT_EQ(ChannelsOf(gm->gameObject()),
              (std::vector<std::string>{"OnDiceRolled", "OnAuctionClicked", "OnStartFundraising",
                                        "OnEndTurnClicked", "OnTradeClicked", "OnUpgradeClicked",
                                        "OnMortgageClicked"}));
    EXPECT_EQ(ChannelsOf(gm->diceController->gameObject()),
              (std::vector<std::string>{"OnRollDice"}));
    // The lists show which listeners exist, not which field holds which. These two checks tie the
    // last entry of each list to its named field.
    EXPECT_EQ(players->onLeaveJailListener->gameEvent->name(), "OnLeaveJail");
    EXPECT_EQ(gm->OnMortgageClickedListener->gameEvent->name(), "OnMortgageClicked");
}

TEST_F(MainScene, PlayersHearAuctionClicksBeforeTheGameManager) {
    Load();
    const auto& clicked = aqar::GameEvent::Get(C::OnAuctionClicked);
    int playersAt = PositionOf(clicked, players->gameObject());
    int managerAt = PositionOf(clicked, gm->gameObject());
    // Needed before the comparison: a missing Players listener would give -1, which is less than
    // any valid position and would pass it.
    ASSERT_GE(playersAt, 0);
    ASSERT_GE(managerAt, 0);
    EXPECT_LT(playersAt, managerAt);
}

// The players' creation step opens the first turn: everything else must already listen.
TEST_F(MainScene, EveryOtherListenerIsReadyWhenTheFirstTurnOpens) {
    std::vector<std::size_t> countsAtFirstTurn;
    std::vector<std::string> fundraisingOrder;
    // Created before Load so that it is listening when the first turn opens. It hears only
    // OnEndTurn and therefore adds nothing to the counts below.
    engine::GameObject* spy = engine::GameObject::Create("Spy");
    engine::GameObject::DontDestroyOnLoad(spy);
    auto* l = spy->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(C::OnEndTurn));
    l->response.AddListener([&](engine::Component*, const aqar::Payload&) {
        // Only the first turn is recorded; a later one would append five more counts.
        if (!countsAtFirstTurn.empty()) return;
        // The order of these names fixes the indices checked below: 0 is OnPlayerLanded, 3 is
        // OnPropertyOwned and 4 is OnForceReduceBalance.
        for (std::string_view name : std::initializer_list<std::string_view>{
                 C::OnPlayerLanded, C::OnDiceRolled, C::OnStartFundraising, C::OnPropertyOwned,
                 C::OnForceReduceBalance})
            countsAtFirstTurn.push_back(aqar::GameEvent::Get(name).listeners().size());
        for (aqar::GameEventListener* heard :
             aqar::GameEvent::Get(C::OnStartFundraising).listeners())
            fundraisingOrder.push_back(heard->gameObject()->GetName());
    });
    Load();
    // Guards the indexing below and also proves that the turn opened during Load, since the list
    // would otherwise be empty.
    ASSERT_EQ(countsAtFirstTurn.size(), 5u);
    // The event log hears every channel it writes about before the rest of the scene.
    EXPECT_EQ(countsAtFirstTurn[0], 3u);  // the probe, the log and the board
    EXPECT_EQ(countsAtFirstTurn[1], 4u);  // the probe, the log, the game manager and the HUD
    EXPECT_EQ(countsAtFirstTurn[2], 4u);  // the same four
    // The fundraising manager must exist before a computer debtor's card confirms.
    EXPECT_EQ(fundraisingOrder,
              (std::vector<std::string>{"Probe", "EventLog", "GameManager", "HUD"}));
    // The probe, the log and every ownable square of the fixture.
    std::size_t ownable =
        std::count_if(content.squares.begin(), content.squares.end(),
                      [](const aqar::SquareDef& s) { return s.property.has_value(); });
    // Counted from the content, so editing the fixture's rows does not break the expectation; the
    // 2 stands for the probe and the log.
    EXPECT_EQ(countsAtFirstTurn[3], ownable + 2);
    EXPECT_EQ(countsAtFirstTurn[4], 2u);  // the log and the board; the probe does not hear it
}

TEST(SeatTemplates, ConstsHandOutFreshListsInSeatOrder) {
    aqar::Consts consts;
    aqar::ConfigureSeats(consts);
    // Two calls are compared with the same order, so a first call that used up or reordered the
    // stored seats would show in the second.
    auto first = consts.GetPlayerObjects();
    auto second = consts.GetPlayerObjects();
    ASSERT_EQ(first.size(), 4u);
    const char* order[] = {"RedPlayer", "PurplePlayer", "GreenPlayer", "BluePlayer"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i].name(), order[i]);
        EXPECT_EQ(second[i].name(), order[i]);
    }
    EXPECT_EQ(consts.GetPlayerHuds().size(), 4u);
    // The name shown to players is Arabic, while the templates carry English object names; STREQ
    // compares the characters, not the pointers.
    EXPECT_STREQ(aqar::SeatName(aqar::PlayerType::RED), "الأحمر");
}

TEST_F(MainScene, BuildsFromTheShippedContent) {
    // Replaces the small board after SetUp and before Load, the only point where Load will pick it
    // up. Board size and balance are then compared with the loaded content, so changed data does
    // not break the test.
    content = aqar::ContentLoader::LoadEmbedded();
    Load();
    EXPECT_EQ(board->squares.size(), content.squares.size());
    EXPECT_EQ(seat.size(), 4u);
    EXPECT_EQ(seat[0]->balance, content.startBalance);
    EXPECT_EQ(Count(C::OnEndTurn), 1);
    MoveCurrentTo(5);
    EXPECT_EQ(seat[0]->currentSquare, 5);
}

TEST_F(MainScene, DisabledGameManagerNoLongerMovesOnRolls) {
    // Two seats are enough: seat 0 opens, and the turn has one other seat to pass to.
    Load(std::vector<bool>{false, true});
    gm->SetEnabled(false);
    EXPECT_EQ(gm->DiceRolledlistener->response.callbackCount(), 0);
    // Built by hand because Roll waits for a landing, which must not happen here.
    auto d = std::make_shared<aqar::DiceRolledEventData>();
    d->diceValue = 4;
    d->isMove = true;
    Raise(C::OnDiceRolled, gm->diceController, aqar::Payload::Share(d));
    // Three seconds at 60 frames a second give a wrongly started move time to land and be
    // journaled.
    engine::HeadlessLoop::RunFrames(180);
    EXPECT_EQ(Count(C::OnPlayerLanded), 0);
    Raise(C::OnEndTurnClicked, seat[0]);  // the other commands stay bound
    EXPECT_EQ(Current(), seat[1]);
}
