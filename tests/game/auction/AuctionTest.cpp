/*
 * Plays auctions for the deed on square 3 and checks prices, countdown, computer bidding and the
 * final sale. Tests that start with ChooseAuction go through the managers, so a sale moves money
 * and ownership; those that call OpenScreen get the screen alone, and nothing is sold at the
 * timeout. Open must come first in both cases, because it loads the seats and attaches the journal
 * from which Bids, Sold and Last read. Time advances only when a helper runs frames, and the
 * checks on the settled sale come one frame after the timeout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/ui/FixArabicText.h"

using namespace screentest;
using aqar::AuctionUI;
using aqar::PlayerBehavior;
using engine::HeadlessLoop;

namespace {
class AuctionTest : public ScreenTest {};

std::vector<int> Prices(const std::vector<ScreenTest::Bid>& bids) {
    std::vector<int> out;
    for (const auto& b : bids) out.push_back(b.price);
    return out;
}
}  // namespace

TEST_F(AuctionTest, OneChoiceOpensOneAuctionWithATokenPerBidder) {
    Open({false, true, false});
    engine::LogCapture log;
    // ChangeBalance sets the balance outright instead of adding to it: seats start with 1200, yet
    // the token below must read 750. It comes before the auction opens, so the token has to pick
    // up the current amount.
    seat[1]->ChangeBalance(750);
    ChooseAuction(3);
    EXPECT_EQ(Count(C::OnEnterAuction), 1);
    // Managers are counted rather than looked up by name, because a lookup would not notice a
    // second one made by the same choice.
    int managers = 0;
    for (const auto& child : gm->gameObject()->Children())
        managers += child->GetComponent<aqar::AuctionManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(log.Contains("Property is : Deed 3"));
    AuctionUI* ui = Auction();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->currentBidText->text, "٠");
    std::vector<std::string> cardTexts;
    for (auto* text : ui->cardParent->gameObject()->GetComponentsInChildren<engine::Text>(true))
        cardTexts.push_back(text->text);
    EXPECT_THAT(cardTexts, ::testing::Contains(Shaped("Deed 3"))) << "the deed's face";
    EXPECT_THAT(cardTexts, ::testing::Contains(Shaped("السعر 100")));
    auto tokens = ui->tokensParent->GetComponentsInChildren<aqar::AuctionToken>();
    // This has to stop the test on a mismatch, since the loop uses the token index on the seats as
    // well.
    ASSERT_EQ(tokens.size(), 3u);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i]->player, seat[i]) << i;
        ASSERT_NE(tokens[i]->nameText, nullptr) << i;
        EXPECT_EQ(tokens[i]->nameText->text, Shaped(seat[i]->playerName)) << "who bids, by name";
    }
    // The loop compares each token with its own seat only, so it would still pass if the players
    // shared one name.
    EXPECT_NE(tokens[0]->nameText->text, tokens[1]->nameText->text);
    EXPECT_EQ(tokens[1]->balanceText->text, "٧٥٠");
}

namespace {
// One row of bids and the three numbers the screen must hold afterwards. A plain bid raises the
// current bid by 1 and a big one by 20, and the next two prices are again current + 1 and current
// + 20. For {big, big, plain} the bid goes 20, 40, 41, which leaves 42 and 61 as the next prices.
struct PriceCase {
    const char* name;
    std::vector<bool> bigBids;  // bids in order, all by one person
    int currentBid, bidValue, bigBidValue;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.name;
}

class BidPrices : public AuctionTest, public ::testing::WithParamInterface<PriceCase> {};
}  // namespace

TEST_P(BidPrices, EachBidSetsThePriceAndTheNextTwo) {
    const PriceCase& c = GetParam();
    Open({false, false});
    AuctionUI* ui = OpenScreen(3, {seat[0], seat[1]});
    aqar::AuctionToken* token = TokenOf(seat[0]);
    // Each Press is a real click followed by two frames, so the button must be uncovered and the
    // new prices are in place before the next bid.
    for (bool big : c.bigBids) Press(big ? token->bigBidButton : token->bidButton);
    EXPECT_EQ(ui->currentBid, c.currentBid);
    EXPECT_EQ(ui->bidValue, c.bidValue);
    EXPECT_EQ(ui->bigBidValue, c.bigBidValue);
    EXPECT_EQ(ui->currentBidText->text, aqar::FixArabicText::Number(c.currentBid));
    EXPECT_EQ(ui->highestBidder, seat[0]) << "a person may raise their own bid";
}

// The last argument turns the case name into the test name suffix, so names must stay unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Auction, BidPrices,
    ::testing::Values(PriceCase{"FirstPlain", {false}, 1, 2, 21},
                      PriceCase{"FirstBig", {true}, 20, 21, 40},
                      PriceCase{"PlainAfterBigOfForty", {true, true, false}, 41, 42, 61}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AuctionTest, BidRestartsCountdown) {
    Open({false, false});
    AuctionUI* ui = OpenScreen(3, {seat[0], seat[1]});
    Press(TokenOf(seat[0])->bidButton);
    // Read after the press, which already ran two frames. Measuring from the screen's own start
    // time keeps those frames from shifting the limits below.
    const float first = ui->startTime;
    // The counter is hidden through its scale, so the test looks at the scale and not at whether
    // the object is active.
    auto shown = [ui] { return ui->counterText->transform().localScale().x == 1.0f; };
    // The limits sit closely on both sides of the two-second mark, where the counter appears. The
    // digit is the remaining time rounded up: 2.9 s left shows 3, 1.9 s shows 2 and 0.1 s shows 1.
    RunPast(first, 1.9f);
    EXPECT_FALSE(shown());
    RunPast(first, 2.1f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(ui->counterText->text, "٣");
    RunPast(first, 3.1f);
    EXPECT_EQ(ui->counterText->text, "٢");
    RunPast(first, 4.9f);
    EXPECT_EQ(ui->counterText->text, "١");

    Press(TokenOf(seat[1])->bidButton);
    EXPECT_FALSE(shown()) << "hidden again by the new bid";
    // The second bid has its own start time; keeping the first one would put the next limits at
    // the wrong moment.
    const float second = ui->startTime;
    RunPast(second, 4.95f);
    EXPECT_FALSE(Sold()) << "the first bid's five seconds are long gone";
    RunPast(second, 5.0f);
    ASSERT_TRUE(Sold());
    auto* timeout = Last<aqar::OnAuctionTimeoutEventData>(C::OnAuctionTimeout);
    EXPECT_EQ(timeout->highestBidder, seat[1]);
    // In the event, bidValue is the winning price: 1 from the first bid, then 2 from the second.
    // The screen's field of the same name holds the next price instead.
    EXPECT_EQ(timeout->bidValue, 2);
    EXPECT_EQ(ui->counterText->text, "Sold!");
}

namespace {
class UnbidAuction : public AuctionTest, public ::testing::WithParamInterface<bool> {};
}  // namespace

// Nobody bids (a deed of 1 is worth no computer's bid): the five seconds run from the opening,
// the deed stays with the bank and the current player's turn goes on, a person's at the turn
// buttons, a computer's by its own choice of action.
TEST_P(UnbidAuction, EndsUnsoldAndTheTurnGoesOn) {
    const bool computerCalls = GetParam();
    Open({false, true, false});
    seat[0]->isComputer = computerCalls;
    // Must be set before the auction opens. At a limit of 70 % of the price a computer would stop
    // at 0.7, below the lowest possible bid of 1.
    Deed(3)->price = 1;
    // Taken before the auction, because a computer caller ends its turn without further input and
    // the check below needs the difference.
    const int turns = Count(C::OnEndTurn);
    ChooseAuction(3);
    AuctionUI* ui = Auction();
    ASSERT_NE(ui, nullptr);
    const float opened = engine::Time::time();
    RunPast(opened, 2.1f);
    EXPECT_EQ(ui->counterText->transform().localScale().x, 1.0f) << "the countdown shows";
    EXPECT_EQ(ui->counterText->text, "٣");
    RunPast(opened, 4.95f);
    EXPECT_FALSE(Sold());
    RunPast(opened, 5.0f);
    ASSERT_TRUE(Sold());
    auto* timeout = Last<aqar::OnAuctionTimeoutEventData>(C::OnAuctionTimeout);
    EXPECT_EQ(timeout->highestBidder, nullptr);
    EXPECT_EQ(Count(C::OnExitAuction), 1);
    // Destroyed objects leave the tree at the end of the frame. The plain FindChild below does not
    // filter out dying objects, so it needs this frame.
    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(Auction(), nullptr);
    EXPECT_EQ(gm->gameObject()->FindChild("AuctionManager(Clone)"), nullptr);
    EXPECT_EQ(Deed(3)->owner, "") << "the deed stays with the bank";
    EXPECT_FALSE(static_cast<bool>(Square(3)->flag));
    for (auto* p : seat) EXPECT_EQ(p->balance, 1200) << p->playerName;
    EXPECT_TRUE(hudManager->queue.empty());

    // The two cases part here: a computer has already passed the turn on by itself, while a person
    // still has to end it by hand.
    if (computerCalls) {
        EXPECT_EQ(Count(C::OnEndTurn), turns + 1) << "the computer ended its turn";
        EXPECT_EQ(Current(), seat[1]);
        return;
    }
    EXPECT_TRUE(TurnButtonsShown());
    EXPECT_EQ(Current(), seat[0]);
    EndTurn();
    EXPECT_EQ(Current(), seat[1]);
}

INSTANTIATE_TEST_SUITE_P(Auction, UnbidAuction, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "ComputerCalls" : "PersonCalls"; });

// Without a manager the screen outlives its timeout, so later frames show what it still takes.
TEST_F(AuctionTest, NoBidIsTakenOnceTheCountdownRanOut) {
    Open({false, true});
    AuctionUI* ui = OpenScreen(3, {seat[0], seat[1]});
    ui->waitBetweenBids = 8.0f;  // a computer slowed past the countdown, still willing
    Press(TokenOf(seat[0])->bidButton);
    RunPast(ui->startTime, 5.0f);
    ASSERT_TRUE(Sold());
    const std::size_t bids = Bids().size();
    // Calls the button directly instead of using the fixture's Press, which fails when the widget
    // cannot be reached by the pointer. This way the bid is tried whatever the screen looks like
    // after the timeout.
    TokenOf(seat[0])->bidButton->Press();
    // Together with the first five seconds this makes more than ten since the bid, well past the
    // computer's wait of about eight, so it would have had time to answer.
    HeadlessLoop::RunSeconds(5.0f);
    EXPECT_EQ(Bids().size(), bids);
    EXPECT_EQ(ui->currentBid, 1);
    EXPECT_EQ(Count(C::OnAuctionTimeout), 1);
}

// The rich computer answers every raise by 1 until its limit of 70 % of 100.
TEST_F(AuctionTest, PersonRaisingByOneBeatsTheComputerAtSeventyOne) {
    Open({false, true});
    engine::LogCapture log;
    PlayerBehavior* person = seat[0];
    PlayerBehavior* computer = seat[1];
    ChooseAuction(3);
    // The round limit keeps a computer that never gives up from looping forever; the test then
    // fails at the Sold check after the loop. Seven answers from the computer are expected.
    for (int round = 0; round < 20 && !Sold(); ++round) {
        const std::size_t before = Bids().size();
        // Waits for the next bid or for the end, at most 600 frames.
        HeadlessLoop::RunUntil([&] { return Sold() || Bids().size() > before; }, 60 * 10);
        // Has to come before the bidder check: once sold, the last bid is the person's and not the
        // computer's.
        if (Sold()) break;
        ASSERT_EQ(Bids().back().bidder, computer);
        Press(TokenOf(person)->bidButton);
    }
    ASSERT_TRUE(Sold());
    std::vector<int> computerPrices, bigBids;
    for (const auto& b : Bids()) {
        if (b.bidder != computer) continue;
        computerPrices.push_back(b.price);
        if (b.isBigBid) bigBids.push_back(b.price);
    }
    // The computer bids big while that stays within 70: 20, then 21 + 20 = 41, then 42 + 20 = 62.
    // After the person's 63 a big bid would cost 83, so it adds 1 each time up to 70. The person's
    // 71 would need an answer of 72, which is over the limit.
    EXPECT_EQ(computerPrices, (std::vector<int>{20, 41, 62, 64, 66, 68, 70}));
    EXPECT_EQ(bigBids, (std::vector<int>{20, 41, 62}));
    EXPECT_EQ(Bids().back().bidder, person);
    EXPECT_EQ(Bids().back().price, 71);

    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(person->balance, 1200 - 71);
    EXPECT_EQ(computer->balance, 1200);
    EXPECT_EQ(Deed(3)->owner, person->playerName) << "the caller may win what it declined";
    EXPECT_TRUE(static_cast<bool>(Square(3)->flag));
    EXPECT_TRUE(log.Contains("inside on Auction ended: Deed 3"));
    EXPECT_EQ(Count(C::OnExitAuction), 1);
    EXPECT_TRUE(TurnButtonsShown()) << "the caller's turn goes on";
    EXPECT_EQ(Auction(), nullptr);
    EXPECT_EQ(gm->gameObject()->FindChild("AuctionManager(Clone)"), nullptr);
}

TEST_F(AuctionTest, ComputersTakeTurnsSkippingPersons) {
    Open({false, true, false, true});
    PlayerBehavior* a = seat[1];
    PlayerBehavior* b = seat[3];
    ChooseAuction(3);
    HeadlessLoop::RunUntil([&] { return Sold(); }, 60 * 60);
    ASSERT_TRUE(Sold());
    const std::vector<Bid> bids = Bids();
    // Three big bids lead to 60 and ten single steps to 70, which makes 13. Bidders alternate, so
    // the first computer holds the even indexes, including the last one, 12, and wins.
    ASSERT_EQ(bids.size(), 13u);
    for (std::size_t i = 0; i < bids.size(); ++i)
        EXPECT_EQ(bids[i].bidder, i % 2 == 0 ? a : b) << "bid " << i;
    EXPECT_EQ(Prices(bids), (std::vector<int>{20, 40, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}));
    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(Deed(3)->owner, a->playerName);
    EXPECT_EQ(a->balance, 1200 - 70);
    EXPECT_EQ(b->balance, 1200);
}

TEST_F(AuctionTest, RisingWaitLetsTheCountdownWinAtLast) {
    Open({false, true, true});
    Deed(3)->price = 5000;  // a limit far above anything two computers reach
    seat[1]->ChangeBalance(100000);
    seat[2]->ChangeBalance(100000);
    float finalWait = 0.0f;
    // The wait is read inside the timeout event because the screen is gone soon afterwards. The
    // cast relies on the screen being the sender of this event.
    Hear(C::OnAuctionTimeout, [&](engine::Component* sender, const aqar::Payload&) {
        finalWait = static_cast<AuctionUI*>(sender)->waitBetweenBids;
    });
    ChooseAuction(3);
    // The waits of 0.5 s, 0.6 s and so on add up to about 122 s over 45 bids, plus the last
    // countdown, so 400 s leaves ample room.
    HeadlessLoop::RunUntil([&] { return Sold(); }, 60 * 400);
    ASSERT_TRUE(Sold());
    const std::vector<Bid> bids = Bids();
    // 0.5 s plus 0.1 s per bid: from about the 45th bid no frame is left between the wait
    // and the end of the countdown.
    EXPECT_GE(bids.size(), 45u);
    EXPECT_LE(bids.size(), 46u);
    EXPECT_GT(finalWait + HeadlessLoop::kFrameSeconds, 5.0f);
    // Only neighbouring bids are compared, so the test does not depend on which computer starts;
    // the winner below is taken from the last bid for the same reason.
    for (std::size_t i = 1; i < bids.size(); ++i)
        EXPECT_NE(bids[i].bidder, bids[i - 1].bidder) << "bid " << i;
    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(Deed(3)->owner, bids.back().bidder->playerName);
    EXPECT_EQ(bids.back().bidder->balance, 100000 - bids.back().price);
}
