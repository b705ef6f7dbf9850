/*
 * Checks the money and deed rules of the running main scene: buying, rent, taps on owned squares,
 * card money, auctions, trades and player lookup. A test loads the seats, sets up ownership and
 * balances, and then raises the channel a card or button would raise, or calls the manager
 * directly. The answer is read from the balances, the deeds, the board's state and the fixture's
 * journal of events. Seats start with 1200, which the expected sums build on.
 */
#include "game/scenes/MainSceneFixture.h"

#include <limits>

using namespace scenetest;
namespace C = aqar::Channels;
using aqar::Addon;
using aqar::TouchContext;

using Transactions = MainSceneTest;

TEST_F(Transactions, PurchaseReachesOnlyTheNamedSquare) {
    Load(std::vector<bool>{false, true});
    // Landing on an unowned square just makes the offer; the deed changes hands with the purchase
    // below.
    MoveCurrentTo(3);
    ASSERT_EQ(Count(C::OnLandedOnUnclaimedProperty), 1);
    Buy(3);
    // The price of 100 comes off the starting 1200.
    EXPECT_EQ(seat[0]->balance, 1100);
    EXPECT_TRUE(Deed(3)->isOwned);
    EXPECT_EQ(Deed(3)->owner, seat[0]->playerName);
    EXPECT_TRUE(static_cast<bool>(Square(3)->flag));
    // These deeds hear of the same purchase and must ignore it, since it names square 3.
    for (int n : {1, 5, 7, 4}) EXPECT_FALSE(Deed(n)->isOwned) << n;
    ASSERT_EQ(Count(C::OnPropertyOwned), 1);
    EXPECT_EQ(On(C::OnPropertyOwned)[0].sender, "Players");
}

TEST_F(Transactions, PurchaseWithExactlyThePriceIsRefused) {
    Load(std::vector<bool>{false, true});
    // The balance equals the price. A payment needs more than its amount, so it fails, and because
    // payment comes before ownership the deed stays free.
    seat[0]->ChangeBalance(100);
    Buy(1);
    EXPECT_EQ(seat[0]->balance, 100);
    EXPECT_FALSE(Deed(1)->isOwned);
    EXPECT_EQ(Count(C::OnPropertyOwned), 0);
    ASSERT_EQ(Count(C::OnAlert), 1);
    EXPECT_EQ(*On(C::OnAlert)[0].data.As<std::string>(), "ليس لديك رصيد كافي");
}

namespace {
// One state of the deed on square 5 and the rent it must bring; the name becomes the test's name.
struct RentCase {
    const char* name;
    Addon addon;
    bool mortgaged;
    int rent;
};
void PrintTo(const RentCase& c, std::ostream* out) {
    *out << c.name;
}

class Rent : public MainSceneTest, public ::testing::WithParamInterface<RentCase> {};
}  // namespace

TEST_P(Rent, LanderPaysTheOwnerTheRungsRent) {
    const RentCase& c = GetParam();
    Load(std::vector<bool>{false, true});
    // The deed is handed over without payment, so both seats still hold 1200 when the rent is due.
    // The add-on and mortgage flag are set before the move because the landing itself collects the
    // rent.
    Give(seat[1], 5);
    Deed(5)->addon = c.addon;
    Deed(5)->isMortgaged = c.mortgaged;
    MoveCurrentTo(5);
    ASSERT_EQ(Count(C::OnLandedOnClaimedProperty), 1);
    EXPECT_EQ(seat[0]->balance, 1200 - c.rent);
    EXPECT_EQ(seat[1]->balance, 1200 + c.rent);
}

// The plain rent of 20 rises with the add-on to 40, 60 and 100, while a mortgaged deed brings 5.
// The owner gains exactly what the lander loses.
INSTANTIATE_TEST_SUITE_P(Rungs, Rent,
                         ::testing::Values(RentCase{"Plain", Addon::NONE, false, 20},
                                           RentCase{"Garage", Addon::GARAGE, false, 40},
                                           RentCase{"Lounge", Addon::LOUNGE, false, 60},
                                           RentCase{"Market", Addon::MARKET, false, 100},
                                           RentCase{"Mortgaged", Addon::NONE, true, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

// The board asks only whether the base rent is affordable; the rung's rent may still be refused.
TEST_F(Transactions, RentAboveTheBalanceIsRefusedAndTheOwnerGetsNothing) {
    Load(std::vector<bool>{false, true});
    Give(seat[1], 5);
    Deed(5)->addon = Addon::GARAGE;
    // 30 covers the base rent of 20, so the board lets the landing go on to payment, but not the
    // garage's 40. The refusal takes nothing, not even a part, and raises one alert.
    seat[0]->ChangeBalance(30);
    MoveCurrentTo(5);
    ASSERT_EQ(Count(C::OnLandedOnClaimedProperty), 1);
    EXPECT_EQ(Count(C::OnAlert), 1);
    EXPECT_EQ(seat[0]->balance, 30);
    EXPECT_EQ(seat[1]->balance, 1200);
}

namespace {
// A tap on square 9 in a given context, with the deed and balance before it and what must hold
// after it.
struct TouchCase {
    const char* name;
    TouchContext context;
    Addon addon;
    bool mortgaged;
    int balance;
    int balanceAfter;
    const char* announced;  // channel raised, or "" for none
    Addon addonAfter;
    bool mortgagedAfter;
};
void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.name;
}

class SquareTouch : public MainSceneTest, public ::testing::WithParamInterface<TouchCase> {};
}  // namespace

TEST_P(SquareTouch, PaysFirstThenTheSquareApplies) {
    const TouchCase& c = GetParam();
    Load(std::vector<bool>{false, true});
    Give(seat[0], 9);
    Deed(9)->addon = c.addon;
    Deed(9)->isMortgaged = c.mortgaged;
    seat[0]->ChangeBalance(c.balance);
    // Setting up the deed and balance raises events too; clearing them leaves those of the tap.
    journal.clear();
    Touch(9, c.context);
    EXPECT_EQ(seat[0]->balance, c.balanceAfter);
    // Checking the three channels together also catches a tap that raises the wrong one or more
    // than one.
    for (std::string_view channel :
         std::initializer_list<std::string_view>{C::OnUpgrade, C::OnMortgage, C::OnDemortgage})
        EXPECT_EQ(Count(channel), channel == std::string_view(c.announced) ? 1 : 0) << channel;
    EXPECT_EQ(Deed(9)->addon, c.addonAfter);
    EXPECT_EQ(Deed(9)->isMortgaged, c.mortgagedAfter);
}

// With a garage the mortgage pays 60 + 25, so 10 becomes 95 and the garage is gone. Redeeming at
// 66 is refused and changes nothing, while 67 leaves 1. The step from lounge to market costs 80,
// taking 500 to 420; a market has no higher rung, so nothing is charged.
INSTANTIATE_TEST_SUITE_P(
    Contexts, SquareTouch,
    ::testing::Values(
        // Mortgage value 60 even at a balance of 0; a garage sells back for half its 50.
        TouchCase{"MortgageAtZero", TouchContext::MORTGAGING, Addon::NONE, false, 0, 60,
                  "OnMortgage", Addon::NONE, true},
        TouchCase{"MortgageSellsTheGarage", TouchContext::MORTGAGING, Addon::GARAGE, false, 10, 95,
                  "OnMortgage", Addon::NONE, true},
        // Redemption costs 66: 60 plus a tenth, and the balance must stay above it.
        TouchCase{"RedeemWithExactlyTheCost", TouchContext::DEMORTGAGING, Addon::NONE, true, 66, 66,
                  "", Addon::NONE, true},
        TouchCase{"RedeemWithOneMore", TouchContext::DEMORTGAGING, Addon::NONE, true, 67, 1,
                  "OnDemortgage", Addon::NONE, false},
        TouchCase{"UpgradeFromLounge", TouchContext::UPDATING, Addon::LOUNGE, false, 500, 420,
                  "OnUpgrade", Addon::MARKET, false},
        TouchCase{"MarketIsNotUpgraded", TouchContext::UPDATING, Addon::MARKET, false, 500, 500, "",
                  Addon::MARKET, false},
        TouchCase{"TradingTapIsNotOurs", TouchContext::TRADING, Addon::NONE, false, 500, 500, "",
                  Addon::NONE, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Transactions, CardMoneyIsPaidOrForced) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnChangePlayerBalance, seat[0], aqar::Payload::Of<int>(200));
    EXPECT_EQ(seat[0]->balance, 1400);
    Raise(C::OnChangePlayerBalance, seat[0], aqar::Payload::Of<int>(-150));
    EXPECT_EQ(seat[0]->balance, 1250);
    journal.clear();
    // Zero takes the paying path: it is announced once and moves no money.
    Raise(C::OnChangePlayerBalance, seat[0], aqar::Payload::Of<int>(0));  // a payment of nothing
    EXPECT_EQ(seat[0]->balance, 1250);
    EXPECT_EQ(Count(C::OnBalanceChanged), 1);
    EXPECT_EQ(seat[1]->balance, 1200);
    // The most negative change does not overflow on its way to a forced payment.
    Raise(C::OnChangePlayerBalance, seat[1],
          aqar::Payload::Of<int>(std::numeric_limits<int>::min()));
    // The smallest int has no positive counterpart in int, so plain negation would overflow. The
    // debt is far beyond seat 1's 1200, so it ends in bankruptcy.
    EXPECT_EQ(Count(C::OnBankruptcy), 1);
}

TEST_F(Transactions, AuctionChoiceStartsExactlyOneAuction) {
    int created = 0;
    Load(std::vector<bool>{false, true, true});
    gm->auctionManager =
        engine::Template("AuctionManager", [&](engine::GameObject&) { ++created; });
    // Seat 1 becomes current, which lets the caller check below tell the current player from the
    // first seat.
    EndTurn();
    auto d = std::make_shared<aqar::OnAuctionClickedEventData>();
    d->auctionedProperty = Deed(3);
    // The payload shares the object instead of copying it, so the flag set by the handler can be
    // read through d afterwards.
    Raise(C::OnAuctionClicked, Deed(3), aqar::Payload::Share(d));  // as the for-sale card
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(d->isAuctionManagerPrepared);
    ASSERT_EQ(Count(C::OnEnterAuction), 1);
    auto* entered = Last<aqar::OnEnterAuctionEventData>(C::OnEnterAuction);
    EXPECT_EQ(entered->auctionedProperty, Deed(3));
    EXPECT_EQ(entered->auctionCaller, seat[1]);
    // The event points at the live list of active players, not at a copy of it.
    EXPECT_EQ(entered->bidders, &players->activePlayers) << "every active player bids";
    EXPECT_EQ(gm->gameObject()->FindChild("AuctionManager(Clone)") != nullptr, true);
}

TEST_F(Transactions, TradeOffersEveryOtherActivePlayer) {
    Load(std::vector<bool>{false, true, true});
    bool managerHeardTheTrader = false;
    // The listener exists from the moment the manager is created. If the trade were raised first,
    // it would miss the event and never learn who trades.
    gm->tradingManager = engine::Template("TradingManager", [&](engine::GameObject& root) {
        auto* l =
            root.AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(C::OnEnterTrade));
        l->response.AddListener(
            [&](engine::Component*, const aqar::Payload&) { managerHeardTheTrader = true; });
    });
    EndTurn();
    Raise(C::OnTradeClicked, seat[1]);
    EXPECT_TRUE(managerHeardTheTrader) << "created before the raise it must hear";
    auto* trade = Last<aqar::OnEnterTradeEventData>(C::OnEnterTrade);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->player, seat[1]);
    EXPECT_EQ(On(C::OnEnterTrade)[0].sender, seat[1]->playerName);
    // The trader is left out and the others keep their seat order.
    EXPECT_EQ(trade->otherPlayers, (std::vector<aqar::PlayerBehavior*>{seat[0], seat[2]}));
}

TEST_F(Transactions, TwoPlayerTradePartnerIsTheOtherPlayer) {
    Load(std::vector<bool>{false, true});
    // Called directly while seat 0 is current, so seat 1 is the one partner left.
    gm->Trade();
    EXPECT_EQ(Last<aqar::OnEnterTradeEventData>(C::OnEnterTrade)->otherPlayers,
              (std::vector<aqar::PlayerBehavior*>{seat[1]}));
}

// The first command enters the mode and the same command again leaves it. Raising the channel and
// calling the method reach the same switch, so the two can be mixed.
TEST_F(Transactions, UpgradeAndMortgageCommandsToggleTheBoardsSelection) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnUpgradeClicked, seat[0]);
    EXPECT_EQ(board->state, aqar::BoardState::UPGRADING);
    gm->Upgrade();
    EXPECT_EQ(board->state, aqar::BoardState::IDLE);
    Raise(C::OnMortgageClicked, seat[0]);
    EXPECT_EQ(board->state, aqar::BoardState::MORTGAGING);
    gm->Mortgage();
    EXPECT_EQ(board->state, aqar::BoardState::IDLE);
}

TEST_F(Transactions, PlayerLookupByNameAnswersWithTheActivePlayerOrNothing) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnRequestPlayerByName, nullptr, aqar::Payload::Of<std::string>(seat[1]->playerName));
    Raise(C::OnRequestPlayerByName, nullptr, aqar::Payload::Of<std::string>("nobody"));
    auto answers = On(C::OnGetPlayerByName);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].data.ValueOr<aqar::PlayerBehavior*>(nullptr), seat[1]);
    // A failed lookup still answers, with a null player and not an empty payload. ValueOr proves
    // it: an empty payload would give back the fallback seat[0], while a stored null gives null.
    EXPECT_TRUE(answers[1].data.Is<aqar::PlayerBehavior*>());
    EXPECT_EQ(answers[1].data.ValueOr<aqar::PlayerBehavior*>(seat[0]), nullptr);
}
