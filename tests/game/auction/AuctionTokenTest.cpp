#include <gtest/gtest.h>

#include "ScreenFixture.h"

using namespace screentest;
using engine::HeadlessLoop;

namespace {
class AuctionTokenTest : public ScreenTest {};
}  // namespace

TEST_F(AuctionTokenTest, ButtonsGoOffWhenThePriceReachesTheBalance) {
    Open({false, false, false, false});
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
    Press(TokenOf(seat[1])->bidButton);
    EXPECT_EQ(Count(C::OnBid), before) << "a switched-off button places nothing";
}

TEST_F(AuctionTokenTest, PaddleFollowsTheHighestBidder) {
    Open({false, true});
    OpenScreen(3, {seat[0], seat[1]});
    aqar::AuctionToken* person = TokenOf(seat[0]);
    aqar::AuctionToken* computer = TokenOf(seat[1]);
    Press(person->bidButton);
    Press(person->bidButton);
    EXPECT_EQ(LiveChildren(person->paddleParent), 1);
    EXPECT_TRUE(person->isPaddleUp);
    // A computer's token works like any other: its button bids for that computer.
    Press(computer->bidButton);
    EXPECT_EQ(Auction()->highestBidder, seat[1]);
    EXPECT_EQ(LiveChildren(person->paddleParent), 0);
    EXPECT_FALSE(person->isPaddleUp);
    EXPECT_EQ(LiveChildren(computer->paddleParent), 1);
}
