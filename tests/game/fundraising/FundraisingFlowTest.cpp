/*
 * Plays a debt through the loaded main scene: a rent or a negative balance change that the debtor
 * cannot cover raises the start event and brings up a FundraisingManager, and a confirmation event
 * then settles the debt. The tests edit content before loading the scene, and hand out deeds
 * afterwards. Balances and deeds are read right after each raise, but the manager's removal needs
 * a frame to pass.
 */
#include "game/fundraising/FundraisingManager.h"

#include "game/scenes/MainSceneFixture.h"

using namespace scenetest;
namespace C = aqar::Channels;

namespace {
// Debtor at seat 0 holds squares 1, 3 and 5 with mortgage values 60, 20 and 50 (no addons), so
// its assets sort to 20, 50, 60.
class Fundraising : public MainSceneTest {
  protected:
    void LoadWithAssets() {
        content.squares[1].property->mortgage = 60;
        content.squares[3].property->mortgage = 20;
        content.squares[5].property->mortgage = 50;
        Load(std::vector<bool>{false, true});
        for (int n : {1, 3, 5}) Give(seat[0], n);
        // A balance of 30 is too little for the debt of 100 that each test creates, so assets have
        // to be released.
        seat[0]->ChangeBalance(30);
    }
    // Searches again on each call, so a null result shows that no manager is left.
    aqar::FundraisingManager* Manager() const {
        return gm->gameObject()->GetComponentInChildren<aqar::FundraisingManager>();
    }
    // The fundraising card's confirmation with the items it picked.
    void Confirm(const std::vector<aqar::FundraisingItem>& released) {
        auto d = std::make_shared<aqar::OnFundraisingConfirmedEventData>();
        // The total is summed from the items, 20 + 50 + 60 = 130 when all three are released.
        for (const auto& item : released) d->raisedAmount += item.GetValue();
        d->releasedAssests = released;
        Raise(C::OnFundraisingConfirmed, nullptr, aqar::Payload::Share(d));
    }
};
}  // namespace

// Balance 30, rent 100, assets 20, 50 and 60: all three are released (130 > 100).
TEST_F(Fundraising, RentDebtIsPaidFromTheReleasedAssets) {
    content.squares[7].property->rent = 100;
    LoadWithAssets();
    Give(seat[1], 7);
    MoveCurrentTo(7);

    auto* start = Last<aqar::OnStartFundraisingEventData>(C::OnStartFundraising);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->assets.size(), 3u);
    EXPECT_EQ(start->assets[0].property, Deed(3));
    EXPECT_EQ(start->assets[1].property, Deed(5));
    EXPECT_EQ(start->assets[2].property, Deed(1));
    aqar::FundraisingManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->isOwedToBank);
    EXPECT_EQ(manager->amountOwed, 100);
    EXPECT_EQ(manager->renter, seat[1])
        << "looked up by the deed's owner before the raise returned";

    Confirm(start->assets);
    // The debtor ends with 30 + 130 - 100 = 60, and the renter gets exactly the rent, 1200 + 100,
    // not the whole sum raised.
    EXPECT_EQ(seat[0]->balance, 60);
    EXPECT_EQ(seat[1]->balance, 1300);
    for (int n : {1, 3, 5}) {
        EXPECT_TRUE(Deed(n)->isMortgaged) << n;
        EXPECT_TRUE(Square(n)->isFlipped) << n;
    }
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(Manager(), nullptr) << "the manager removes itself once paid";
}

TEST_F(Fundraising, BankDebtFromACardKeepsTheSurplus) {
    LoadWithAssets();
    Raise(C::OnChangePlayerBalance, seat[0], aqar::Payload::Of<int>(-100));
    aqar::FundraisingManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isOwedToBank);
    EXPECT_EQ(manager->amountOwed, 100);
    EXPECT_EQ(manager->renter, nullptr);

    auto assets = Last<aqar::OnStartFundraisingEventData>(C::OnStartFundraising)->assets;
    Confirm(assets);
    EXPECT_EQ(seat[0]->balance, 30 + 130 - 100);
    // Still 1200: a debt to the bank pays no other player.
    EXPECT_EQ(seat[1]->balance, 1200);
}

TEST_F(Fundraising, ManagerSettlesItsDebtOnce) {
    content.squares[7].property->rent = 100;
    LoadWithAssets();
    Give(seat[1], 7);
    MoveCurrentTo(7);
    auto assets = Last<aqar::OnStartFundraisingEventData>(C::OnStartFundraising)->assets;
    Confirm(assets);
    Confirm(assets);  // before the removal takes effect at the end of the frame
    // Same amounts as after a single confirmation: the second one neither adds another 130 nor
    // pays the rent twice.
    EXPECT_EQ(seat[0]->balance, 60);
    EXPECT_EQ(seat[1]->balance, 1300);
}
