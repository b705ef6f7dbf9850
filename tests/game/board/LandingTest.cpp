/*
 * Lands players on squares of a small board and checks which event the board or the player raises
 * in answer. Most tests set up ownership and balances, start a ChannelSpy on the landing channels,
 * call Land, and read the channel names, the sender and the record. Results are read straight
 * after the call, without running frames, because the events are handled on the spot. The forced
 * payment, asset, club and property list tests work on the same board state, but raise events or
 * call the board directly where no landing is needed.
 */
#include <gtest/gtest.h>

#include "game/board/CardDeck.h"
#include "game/board/ChanceCard.h"
#include "game/events/EventData.h"
#include "game/fundraising/FundraisingItem.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::Channels::OnBankruptcy;
using aqar::Channels::OnLandedOnClaimedProperty;
using aqar::Channels::OnLandedOnUnclaimedProperty;
using aqar::Channels::OnShowTurnButtons;
using aqar::Channels::OnStartFundraising;
using boardtest::ChannelSpy;
using Names = std::vector<std::string>;

namespace {

// The owner is added before the visitor, and lists of players on a square keep that order. The
// names are only roles: neither holds a deed until a test calls Own.
class Landing : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
        owner = AddPlayer("Owner");
        visitor = AddPlayer("Visitor");
    }
    aqar::PlayerBehavior* owner = nullptr;
    aqar::PlayerBehavior* visitor = nullptr;
};

}  // namespace

TEST_F(Landing, AFreshBoardHasEveryDeedUnownedWhateverTheObjectHeld) {
    aqar::BoardContent content = boardtest::SmallContent();
    // Dirty a deed before the board's creation step runs.
    engine::Template dirty("Board", [&content](engine::GameObject& root) {
        aqar::BoardBuilder::BuildInto(root, content);
        auto* deed = root.GetComponentsInChildren<aqar::Property>(true).front();
        deed->isOwned = true;
        deed->owner = "Ghost";
        deed->addon = aqar::Addon::MARKET;
        deed->isMortgaged = true;
    });
    auto* fresh = dirty.Instantiate<aqar::Board>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->squares.size(), 32u);
    for (aqar::SquareBehavior* square : fresh->squares) {
        // Squares that cannot be owned are skipped before their property is read.
        if (!square->IsOwnable()) continue;
        EXPECT_FALSE(square->property->isOwned);
        EXPECT_EQ(square->property->owner, "");
        EXPECT_EQ(square->property->addon, aqar::Addon::NONE);
        EXPECT_FALSE(square->property->isMortgaged);
    }
}

TEST_F(Landing, AnUnownedDeedIsOfferedOnlyToAPlayerWithMoreThanOne) {
    const std::pair<int, Names> cases[] = {
        {0, {std::string(OnShowTurnButtons)}},
        {1, {std::string(OnShowTurnButtons)}},
        {2, {std::string(OnLandedOnUnclaimedProperty)}},
    };
    for (const auto& [balance, expected] : cases) {
        // Made afresh for each balance, so at(0) is the event of this landing and not of an
        // earlier one.
        ChannelSpy spy(boardtest::LandingChannels());
        visitor->balance = balance;
        Land(visitor, 1);
        EXPECT_EQ(spy.Names(), expected) << "balance " << balance;
        // The sender differs by outcome: the turn buttons come from the player, while the offer
        // comes from the board and names the player in its record.
        if (balance < 2) {
            EXPECT_EQ(spy.heard.at(0).sender, visitor);
            continue;
        }
        EXPECT_EQ(spy.heard.at(0).sender, board);
        auto* d = spy.LastAs<aqar::LandedOnUnclaimedEventData>(OnLandedOnUnclaimedProperty);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->player, visitor);
        EXPECT_EQ(d->property, DeedAt(1));
    }
}

TEST_F(Landing, OnesOwnDeedMortgagedOrNotOnlyShowsTheTurnButtons) {
    Own(2, owner);
    // The deed stays with the same owner in both rounds; only the mortgage flag changes, and it
    // must make no difference to the outcome.
    for (bool mortgaged : {false, true}) {
        DeedAt(2)->isMortgaged = mortgaged;
        ChannelSpy spy(boardtest::LandingChannels());
        Land(owner, 2);
        EXPECT_EQ(spy.Names(), Names{std::string(OnShowTurnButtons)}) << mortgaged;
        EXPECT_EQ(spy.heard.at(0).sender, owner);
    }
}

// Rent 50 on square 1; the visitor's assets are square 9 with a mortgage value set per case
// (no addons), so the asset worth is exactly that value.
TEST_F(Landing, RentIsChargedWhenTheBaseRentIsBelowTheBalanceElseFundraisingOrBankruptcy) {
    // Cash and assets are tested one after the other, never added together. With rent 50 and
    // balance 50, the cash test 50 < 50 fails; assets of 51 then lead to fundraising, while assets
    // of 50 lead to bankruptcy although cash and assets together come to 100.
    struct Case {
        int balance;
        int assetWorth;  // -1: no assets
        bool mortgagedDeed;
        bool garage;  // on the landed deed
        std::string outcome;
    } cases[] = {
        {51, -1, false, false, std::string(OnLandedOnClaimedProperty)},
        // Only the base rent is tested, even when the garage rent is above the balance.
        {51, -1, false, true, std::string(OnLandedOnClaimedProperty)},
        {51, -1, true, false, std::string(OnLandedOnClaimedProperty)},
        // The test is strict: a balance equal to the rent cannot pay it.
        {50, 51, false, false, std::string(OnStartFundraising)},
        // Assets worth exactly the rent: bankrupt towards the owner, cash notwithstanding.
        {50, 50, false, false, std::string(OnBankruptcy)},
        {10, -1, false, false, std::string(OnBankruptcy)},
    };
    for (const Case& c : cases) {
        // The cases share one board. Without cleaning both deeds first, the visitor would still
        // own square 9 in the last case, which expects no assets.
        DeedAt(1)->CleanUp();
        DeedAt(9)->CleanUp();
        Own(1, owner);
        DeedAt(1)->rent = 50;
        DeedAt(1)->isMortgaged = c.mortgagedDeed;
        DeedAt(1)->addon = c.garage ? aqar::Addon::GARAGE : aqar::Addon::NONE;
        // A worth of -1 leaves square 9 unowned, which is how a case gives the visitor no assets
        // at all.
        if (c.assetWorth >= 0) {
            Own(9, visitor);
            DeedAt(9)->mortgage = c.assetWorth;
        }
        visitor->balance = c.balance;
        // Started after the ownership and balance changes, so that only the landing itself can be
        // heard.
        ChannelSpy spy(boardtest::LandingChannels());
        Land(visitor, 1);
        ASSERT_EQ(spy.Names(), Names{c.outcome}) << "balance " << c.balance;
        EXPECT_EQ(spy.heard[0].sender, board);
        if (c.outcome == OnLandedOnClaimedProperty) {
            auto* d = spy.heard[0].data.As<aqar::ClaimedPropertyEventData>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->player, visitor);
            EXPECT_EQ(d->property, DeedAt(1));
        } else if (c.outcome == OnStartFundraising) {
            auto* d = spy.heard[0].data.As<aqar::OnStartFundraisingEventData>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->player, visitor);
            // The debt is to another player, so the record names the deed that caused it. A debt
            // to the bank carries a null renterProperty instead, as the forced payment test shows.
            EXPECT_FALSE(d->isOwedToBank);
            EXPECT_EQ(d->renterProperty, DeedAt(1));
            ASSERT_EQ(d->assets.size(), 1u);
            EXPECT_EQ(d->assets[0].property, DeedAt(9));
        } else {
            auto* d = spy.heard[0].data.As<aqar::OnBankruptcyEventData>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->bankruptPlayer, visitor);
            // The beneficiary is passed by name, and it is the owner of the deed landed on.
            EXPECT_EQ(d->benificaryName, std::optional<std::string>("Owner"));
        }
    }
}

TEST_F(Landing, AForcedPaymentIsPaidOnlyBelowTheBalanceThenFundraisingOrBankruptcyToTheBank) {
    // This spy lives through all the cases, unlike the one for the landing channels, so it is
    // cleared before each payment.
    ChannelSpy balance({aqar::Channels::OnBalanceChanged});
    struct Case {
        int amount;
        int assetWorth;       // -1: no assets
        std::string outcome;  // "" : paid directly
    } cases[] = {
        {99, -1, ""},
        {0, -1, ""},  // a card's change of 0 is an ordinary payment of nothing
        {100, -1, std::string(OnBankruptcy)},
        {100, 100, std::string(OnBankruptcy)},  // assets no more than the amount
        {100, 101, std::string(OnStartFundraising)},
        {150, 151, std::string(OnStartFundraising)},
    };
    // The payment must be strictly below the balance of 100: 99 is taken and leaves 1, while 100
    // is not. After that the assets alone are compared with the amount, so 100 in assets against a
    // debt of 100 is bankruptcy and 101 is fundraising.
    for (const Case& c : cases) {
        DeedAt(9)->CleanUp();
        if (c.assetWorth >= 0) {
            Own(9, visitor);
            DeedAt(9)->mortgage = c.assetWorth;
        }
        visitor->balance = 100;
        balance.Clear();
        ChannelSpy spy(boardtest::LandingChannels());
        visitor->ForceReduceBalance(c.amount);  // raises OnForceReduceBalance to the board
        if (c.outcome.empty()) {
            EXPECT_TRUE(spy.heard.empty()) << c.amount;
            EXPECT_EQ(visitor->balance, 100 - c.amount);
            // A direct payment announces one balance change, and so does a payment of 0.
            ASSERT_EQ(balance.heard.size(), 1u);
            continue;
        }
        ASSERT_EQ(spy.Names(), Names{c.outcome}) << c.amount;
        // When the payment cannot be made, nothing is taken in part: the balance stays at 100 and
        // no change is announced.
        EXPECT_EQ(visitor->balance, 100);
        EXPECT_TRUE(balance.heard.empty());
        if (c.outcome == OnBankruptcy) {
            auto* d = spy.heard[0].data.As<aqar::OnBankruptcyEventData>();
            ASSERT_NE(d, nullptr);
            // No beneficiary name means that the bank is the creditor.
            EXPECT_EQ(d->benificaryName, std::nullopt);
        } else {
            auto* d = spy.heard[0].data.As<aqar::OnStartFundraisingEventData>();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->isOwedToBank);
            // The whole amount is owed, not the shortfall. For a payment of 150 from a balance of
            // 100 the record says 150, not 50.
            EXPECT_EQ(d->amountOwed, c.amount);
            EXPECT_EQ(d->renterProperty, nullptr);
        }
    }
}

TEST_F(Landing, MortgagedDeedsAreNoAssetsButGoIntoTheBankruptcyList) {
    // The deeds are taken in the order 9, 6, 13 on purpose: the lists checked below come back in
    // board order, not in the order of purchase.
    Own(9, visitor);
    Own(6, visitor);  // gas stations count as assets
    Own(13, visitor);
    DeedAt(13)->isMortgaged = true;
    DeedAt(9)->addon = aqar::Addon::LOUNGE;  // refund 140 / 2

    const std::vector<aqar::FundraisingItem> assets = board->GetAssets(visitor);
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].property, DeedAt(6));
    EXPECT_EQ(assets[1].property, DeedAt(9));
    // Each asset counts half its addon refund plus its mortgage value. Square 6 has no addon and
    // gives 0 + 50, square 9 gives 140 / 2 + 50 = 120, and the mortgaged square 13 adds nothing,
    // so the total is 170.
    EXPECT_EQ(board->GetNetworth(visitor), (0 + 50) + (70 + 50));

    ChannelSpy spy({OnBankruptcy});
    board->StartBankruptcy(visitor);
    auto* d = spy.LastAs<aqar::OnBankruptcyEventData>(OnBankruptcy);
    ASSERT_NE(d, nullptr);
    // Unlike GetAssets, this list includes the mortgaged square 13, since a bankrupt player's
    // squares are all reported whatever they could still raise.
    EXPECT_EQ(d->playerSquares,
              (std::vector<aqar::SquareBehavior*>{Square(6), Square(9), Square(13)}));
}

TEST_F(Landing, TheClubOffersMembershipToTheFirstTwoJoinersAndIsFreeForMembers) {
    auto* third = AddPlayer("Third");
    ChannelSpy spy({aqar::Channels::OnClub, OnShowTurnButtons});
    auto join = [](aqar::PlayerBehavior* p) {
        aqar::GameEvent::Get(aqar::Channels::OnClubMembership).Raise(p);
    };
    // Lands a player on the club and turns the single event heard into a word for the checks. The
    // bool in OnClub says whether membership is offered. "several" also covers the case where
    // nothing was heard.
    auto landAndRead = [&](aqar::PlayerBehavior* p) -> std::string {
        spy.Clear();
        Land(p, 8);
        if (spy.heard.size() != 1) return "several";
        if (spy.heard[0].channel == OnShowTurnButtons) return "buttons";
        return *spy.heard[0].data.As<bool>() ? "offer" : "pass only";
    };
    EXPECT_EQ(landAndRead(visitor), "offer");
    // Joining changes only the joiner's next landing: the visitor now gets the turn buttons, while
    // the owner is still offered the second place. After the owner joins, both places are gone and
    // the third player can only pass.
    join(visitor);
    EXPECT_EQ(landAndRead(visitor), "buttons");
    EXPECT_EQ(spy.heard[0].sender, visitor);
    EXPECT_EQ(landAndRead(owner), "offer");
    join(owner);
    EXPECT_EQ(landAndRead(third), "pass only");
    EXPECT_EQ(spy.heard[0].sender, third);
    EXPECT_EQ(board->clubMembers, (std::vector<aqar::PlayerBehavior*>{visitor, owner}));
}

TEST_F(Landing, EverySquareTypeLeadsToExactlyOneOutcomeFromTheLandingPlayer) {
    using aqar::Channels::OnBus;
    using aqar::Channels::OnDrawChanceCard;
    using aqar::Channels::OnJail;
    Square(3)->squareType = static_cast<aqar::SquareType>(42);  // outside the enumeration
    const std::pair<int, std::string_view> cases[] = {
        {0, OnShowTurnButtons}, {16, OnBus},           {24, OnJail},
        {3, OnShowTurnButtons}, {4, OnDrawChanceCard}, {12, OnDrawChanceCard},
    };
    for (auto [square, channel] : cases) {
        ChannelSpy spy(boardtest::LandingChannels());
        Land(visitor, square);
        ASSERT_EQ(spy.Names(), Names{std::string(channel)}) << "square " << square;
        EXPECT_EQ(spy.heard[0].sender, visitor);
        // These events carry no data, apart from the card draw, which brings the record of the
        // drawn card.
        EXPECT_TRUE(spy.heard[0].data.empty() || channel == OnDrawChanceCard);
    }
}

TEST_F(Landing, LuckAndCourtSquaresDrawFromTheirOwnDeck) {
    ChannelSpy spy({aqar::Channels::OnDrawChanceCard});
    // Only the front card of each list is relabelled, so the expected texts depend on the draw
    // picking that card. Square 28 draws from the luck list and square 12 from the court list.
    board->cardDeck->luckCards.front()->cardText = "luck";
    board->cardDeck->courtCards.front()->cardText = "court";
    Land(visitor, 28);
    Land(visitor, 12);
    ASSERT_EQ(spy.heard.size(), 2u);
    EXPECT_EQ(spy.heard[0].data.As<aqar::OnDrawChanceCardEventData>()->cardText, "luck");
    EXPECT_EQ(spy.heard[1].data.As<aqar::OnDrawChanceCardEventData>()->cardText, "court");
}

TEST_F(Landing, ALandingMovesTheTokenToTheListOfTheSquareReached) {
    // New players start on square 0, listed in the order they were added.
    ASSERT_EQ(Square(0)->players, (std::vector<aqar::PlayerBehavior*>{owner, visitor}));
    Land(owner, 5);
    EXPECT_EQ(Square(0)->players, (std::vector<aqar::PlayerBehavior*>{visitor}));
    EXPECT_EQ(Square(5)->players, (std::vector<aqar::PlayerBehavior*>{owner}));
    Land(owner, 5);  // same square: removed and appended again
    EXPECT_EQ(Square(5)->players, (std::vector<aqar::PlayerBehavior*>{owner}));
}

TEST_F(Landing, AMalformedLandingIsIgnored) {
    ChannelSpy spy(boardtest::LandingChannels());
    auto& landed = aqar::GameEvent::Get(aqar::Channels::OnPlayerLanded);
    // The record is sound at first, so each raise below has just one flaw. For the last one
    // toSquare becomes 32, one past the final square 31, and the sender is a real player again.
    auto d = std::make_shared<aqar::PlayerLandedEventData>();
    d->fromSquare = 0;
    d->toSquare = 1;
    landed.Raise(board, aqar::Payload::Share(d));      // sender is not a player
    landed.Raise(visitor, aqar::Payload::Of<int>(1));  // wrong record
    d->toSquare = 32;
    landed.Raise(visitor, aqar::Payload::Share(d));  // off the board
    EXPECT_TRUE(spy.heard.empty());
}

TEST_F(Landing, AllPropertiesLeaveOutGasStationsAndAnswerTheRequest) {
    ChannelSpy spy({aqar::Channels::OnGetAllProperties});
    // The request needs no sender; the board answers it on another channel.
    aqar::GameEvent::Get(aqar::Channels::OnRequestAllProperties).Raise(nullptr);
    // The payload is itself a pointer to the list, and LastAs returns a pointer to the payload,
    // hence the two levels to follow below.
    auto** list = spy.LastAs<std::vector<aqar::Property*>*>(aqar::Channels::OnGetAllProperties);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ((*list)->size(), 23u);
    EXPECT_EQ((*list)->front(), DeedAt(1));
    for (aqar::Property* p : **list) {
        EXPECT_NE(p, DeedAt(6));
        EXPECT_NE(p, DeedAt(20));
    }
    EXPECT_EQ(spy.Last(aqar::Channels::OnGetAllProperties)->sender, board);
}
