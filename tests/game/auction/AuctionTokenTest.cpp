/*
 * Checks what a bidder's token on the auction screen lets its player do: which buttons are on for
 * a given balance, where the paddle is shown, and that a computer's token takes no input. The
 * tests use the screen without a manager, so no sale interferes. They act through pointer clicks,
 * and one also calls the buttons and handlers directly.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"

using namespace screentest;
using engine::HeadlessLoop;

namespace {
class AuctionTokenTest : public ScreenTest {};
}  // namespace

TEST_F(AuctionTokenTest, ButtonsGoOffWhenThePriceReachesTheBalance) {
    Open({false, false, false, false});
    // The balances lie around the prices to pin a strict comparison: a price must be below the
    // balance. At the start 20 allows the bid of 1 but not the big bid of 20. After a big bid the
    // prices are 21 and 40, so 30 allows only the smaller one and 21 allows neither.
    const int balances[] = {30, 21, 20, 1200};
    for (int i = 0; i < 4; ++i) seat[i]->ChangeBalance(balances[i]);
    OpenScreen(3, {seat[0], seat[1], seat[2], seat[3]});
    HeadlessLoop::RunFrames(1);
    EXPECT_TRUE(TokenOf(seat[2])->bidButton->interactable);
    EXPECT_FALSE(TokenOf(seat[2])->bigBidButton->interactable) << "20 cannot open with 20";

    Press(TokenOf(seat[3])->bigBidButton);  // next prices: bid 21, big bid 40
    struct Expect {
        int seat;
        bool bid, big;
    };
    for (Expect e : {Expect{0, true, false}, Expect{1, false, false}, Expect{2, false, false},
                     Expect{3, true, true}}) {
        EXPECT_EQ(TokenOf(seat[e.seat])->bidButton->interactable, e.bid) << "seat " << e.seat;
        EXPECT_EQ(TokenOf(seat[e.seat])->bigBidButton->interactable, e.big) << "seat " << e.seat;
    }
    const int before = Count(C::OnBid);
    // The click helper requires the button to be the topmost widget at that point, so a
    // switched-off button must still be found there; only its action has to stay away.
    Press(TokenOf(seat[1])->bidButton);
    EXPECT_EQ(Count(C::OnBid), before) << "a switched-off button places nothing";
}

TEST_F(AuctionTokenTest, PaddleFollowsTheHighestBidder) {
    Open({false, false});
    OpenScreen(3, {seat[0], seat[1]});
    aqar::AuctionToken* first = TokenOf(seat[0]);
    aqar::AuctionToken* second = TokenOf(seat[1]);
    Press(first->bidButton);
    // The second bid by the same person must not add another paddle to the one already raised.
    Press(first->bidButton);
    EXPECT_EQ(LiveChildren(first->paddleParent), 1);
    EXPECT_TRUE(first->isPaddleUp);
    Press(second->bidButton);
    EXPECT_EQ(Auction()->highestBidder, seat[1]);
    // LiveChildren leaves out destroyed objects, which may still be in the tree until their frame
    // ends.
    EXPECT_EQ(LiveChildren(first->paddleParent), 0);
    EXPECT_FALSE(first->isPaddleUp);
    EXPECT_EQ(LiveChildren(second->paddleParent), 1);
}

// Nobody may bid with a computer's money: its token shows no buttons, clicks where they would
// be and their actions place nothing; the person beside it bids as before.
TEST_F(AuctionTokenTest, AComputersButtonsTakeNoPress) {
    Open({false, true});
    aqar::AuctionUI* ui = OpenScreen(3, {seat[0], seat[1]});
    ui->waitBetweenBids = 1000.0f;  // keeps the computer's own decisions out of the way
    aqar::AuctionToken* computer = TokenOf(seat[1]);
    for (engine::Button* b : {computer->bidButton, computer->bigBidButton}) {
        EXPECT_FALSE(b->interactable);
        EXPECT_FALSE(b->gameObject()->activeInHierarchy()) << "not shown";
    }
    EXPECT_EQ(computer->bidCaption->text, Shaped("حاسوب")) << "says why";
    for (engine::Button* b : {computer->bigBidButton, computer->bidButton}) {
        for (int i = 0; i < 10; ++i) {
            // Sends the raw click, because ClickOn would fail when no widget accepts it at this
            // spot.
            input->Click(
                b->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().center());
            HeadlessLoop::RunFrames(2);
        }
        b->Press();
    }
    // After the pointer and the button, this tries the third way in, the token's own handlers.
    computer->OnBid();
    computer->OnBigBid();
    EXPECT_EQ(Count(C::OnBid), 0);
    EXPECT_EQ(ui->currentBid, 0);
    EXPECT_EQ(ui->highestBidder, nullptr);

    // The control: a person's click on the same screen still counts, so the zeros above do not
    // come from a dead screen.
    Press(TokenOf(seat[0])->bigBidButton);
    EXPECT_EQ(Count(C::OnBid), 1);
    EXPECT_EQ(ui->highestBidder, seat[0]);
}
