/*
 * Lands a player on a deed with a fixed roll and checks the card that follows: for sale when the
 * deed is unowned, rent when another seat owns it. A last test raises a trade directly. While such
 * a card is up it is the HUD's current card, and the turn buttons come back when it completes.
 * Timed cards are checked just before and just after three seconds. Tests that loop over cases
 * rebuild the fixture and clear the journal each time, so content changes must come before Load.
 */
#include "game/hud/HudFixture.h"

#include "engine/core/Log.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/PropertyCard.h"
#include "game/hud/RentCard.h"
#include "game/hud/TradeCard.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;

namespace {
// Compared with the raw OnAlert payload, so it is kept unshaped, unlike the label texts below.
const std::string kNoMoney = "ليس لديك رصيد كافي";
}

using PropertyCards = HudTest;

TEST_F(PropertyCards, ForSaleCardShowsTheShapedPriceCaptionAndTheDeedPicture) {
    Load({false, false});
    RollAndLand(1, 2);
    auto* card = Card<aqar::ForSaleCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(hud->currentCard.Get(), card->gameObject());
    // The expected text is joined before shaping, because the label holds the shaped form of
    // caption and price together.
    EXPECT_EQ(card->rentText->text, aqar::FixArabicText::Shape(card->caption() + "100"));
    EXPECT_NE(card->rentText->text.find("١٠٠"), std::string::npos) << "Arabic-Indic digits";
    ASSERT_NE(card->cardImage.Get(), nullptr);
    // The picture is an instantiated copy of the deed's own card, hence the "(Clone)" suffix, and
    // it must hang under the property card to be laid out with it.
    EXPECT_EQ(card->cardImage->GetName(), Deed(3)->card.name() + "(Clone)");
    EXPECT_EQ(card->cardImage->GetParent(), card->propertyCard->gameObject());
}

TEST_F(PropertyCards, ForSaleBuyNeedsABalanceAboveThePrice) {
    struct Case {
        int balance;
        bool bought;
    };
    // The deed costs 100 and the balance must be above that: 100 is refused, and 101 buys and
    // leaves 1.
    for (Case c : {Case{100, false}, Case{101, true}}) {
        SCOPED_TRACE(c.balance);
        TearDown();
        SetUp();
        journal.clear();
        Load({false, false});
        RollAndLand(1, 2);
        auto* card = Card<aqar::ForSaleCard>();
        ASSERT_NE(card, nullptr);
        // Replaces the balance instead of adding to it, as the 1 left after buying with 101 shows.
        // It runs after the landing, so the card is already up when the balance drops.
        seat[0]->ChangeBalance(c.balance);
        card->buyButton->Press();
        EXPECT_EQ(Count(C::OnBuy), 1) << "the buy is asked for in either case";
        EXPECT_EQ(Deed(3)->isOwned, c.bought);
        // Decline is locked once a buy has gone through, so the player cannot cancel during the
        // animation, and stays open after a refusal.
        EXPECT_EQ(card->cancelButton->interactable, !c.bought);
        if (!c.bought) {
            EXPECT_EQ(*Last<std::string>(C::OnAlert), kNoMoney);
            // Longer than the three-second buy animation, so a close timer started by mistake
            // would have removed the card.
            RunSeconds(5);
            EXPECT_EQ(Card<aqar::ForSaleCard>(), card) << "a refused buy leaves the card up";
            EXPECT_TRUE(TurnButtonsHidden());
            card->cancelButton->Press();  // the player can still decline
            EXPECT_TRUE(TurnButtonsShown());
            continue;
        }
        EXPECT_EQ(seat[0]->balance, 1);
        RunSeconds(2.9f);
        EXPECT_NE(Card<aqar::ForSaleCard>(), nullptr) << "the buy animation keeps the card 3 s";
        EXPECT_TRUE(TurnButtonsHidden());
        RunSeconds(0.2f);
        EXPECT_EQ(Card<aqar::ForSaleCard>(), nullptr);
        EXPECT_TRUE(TurnButtonsShown());
    }
}

TEST_F(PropertyCards, ComputerDeclinesInsideSetupAndEndsItsTurnBeforeItReturns) {
    Load({true, false});
    seat[0]->balance = 100;  // not above the price: the strategy declines
    std::size_t mark = journal.size();
    int before = Count(C::OnPlayerLanded);
    Settle(1, 2);
    WaitForLanding(before);
    EXPECT_EQ(
        SequenceSince(mark, {C::OnLandedOnUnclaimedProperty, C::OnEndTurnClicked, C::OnEndTurn}),
        (std::vector<std::string>{"OnLandedOnUnclaimedProperty", "OnEndTurnClicked", "OnEndTurn"}));
    auto landed = On(C::OnLandedOnUnclaimedProperty);
    // Equal frame numbers prove that the computer's refusal runs inside the landing event itself,
    // with no wait between landing and the next turn.
    EXPECT_EQ(landed.back().frame, On(C::OnEndTurn).back().frame);
    EXPECT_FALSE(Deed(3)->isOwned);
    EXPECT_EQ(Current(), seat[1]);
    // The declined card is removed at the end of the frame, so one must pass before looking for
    // it.
    RunFrames(1);
    EXPECT_EQ(Card<aqar::ForSaleCard>(), nullptr);
}

TEST_F(PropertyCards, ComputerBuysAndHandsOnAfterTheAnimation) {
    Load({true, false});
    int before = Count(C::OnPlayerLanded);
    Settle(1, 2);
    WaitForLanding(before);
    EXPECT_TRUE(Deed(3)->isOwned);
    EXPECT_EQ(Deed(3)->owner, seat[0]->playerName);
    // The deed is owned on landing, but the turn stays with the computer until the buy animation
    // has run its three seconds.
    EXPECT_EQ(Count(C::OnEndTurnClicked), 0);
    RunSeconds(3.1f);
    EXPECT_EQ(Count(C::OnEndTurnClicked), 1);
    EXPECT_EQ(Current(), seat[1]);
}

// This fixture has no auction screen: the press still yields one auction, and the caller's
// turn goes on.
TEST_F(PropertyCards, AuctionPressWithoutAScreenGivesTheTurnBack) {
    Load({false, false});
    RollAndLand(1, 2);
    auto* card = Card<aqar::ForSaleCard>();
    ASSERT_NE(card, nullptr);
    card->auctionButton->Press();
    EXPECT_EQ(Count(C::OnEnterAuction), 1);
    RunFrames(1);
    EXPECT_EQ(Card<aqar::ForSaleCard>(), nullptr);
    EXPECT_TRUE(TurnButtonsShown());
    EXPECT_FALSE(Deed(3)->isOwned);
}

TEST_F(PropertyCards, RentCardShowsTheRentOfTheDeedsStateForThreeSeconds) {
    struct Case {
        bool mortgaged;
        aqar::Addon addon;
        int shown;
    };
    // With a base rent of 10, the charge is 10 bare, 40 with a garage, 60 with a lounge and 100
    // with a market. The mortgaged row also has a lounge yet shows 2, so the mortgage overrides
    // the addon.
    const Case cases[] = {{true, aqar::Addon::LOUNGE, 2},
                          {false, aqar::Addon::NONE, 10},
                          {false, aqar::Addon::GARAGE, 40},
                          {false, aqar::Addon::LOUNGE, 60},
                          {false, aqar::Addon::MARKET, 100}};
    for (const Case& c : cases) {
        // Gives each case its own trace number by adding 10 for a mortgaged deed to the addon's
        // value.
        SCOPED_TRACE(static_cast<int>(c.addon) + 10 * c.mortgaged);
        TearDown();
        SetUp();
        journal.clear();
        // Must be set before Load, which builds the board from this content.
        content.squares[3].property->rent = 10;
        Load({false, false});
        Square(3)->ChangeOwner(seat[1]);
        Deed(3)->addon = c.addon;
        Deed(3)->isMortgaged = c.mortgaged;
        // Capture has to start before the roll, because the rent line is logged when the card is
        // set up.
        engine::LogCapture log;
        RollAndLand(1, 2);
        auto* card = Card<aqar::RentCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(hud->currentCard.Get(), card->gameObject());
        const std::string amount = std::to_string(c.shown);
        const std::string& owner = seat[1]->playerName;
        // Logged as the pieces come; shown in reading order and shaped.
        EXPECT_TRUE(log.Contains(owner + "ل " + amount + "إيجار"));
        // Shaping depends on the width and font size, so the expected text takes both from the
        // label itself and breaks its lines in the same places.
        EXPECT_EQ(card->infoText->text,
                  aqar::FixArabicText::ShapeToWidth("إيجار " + amount + " للاعب " + owner,
                                                    card->infoText->rectTransform()->sizeDelta.x,
                                                    card->infoText->fontSize));
        EXPECT_EQ(seat[0]->balance, 1200 - c.shown) << "the rent itself is taken on landing";
        // The deed's face tells the same charge, not the base rent.
        std::vector<std::string> rows;
        for (auto* t : card->cardImage.Get()->GetComponentsInChildren<engine::Text>(true))
            rows.push_back(t->text);
        const std::string rentRow = "الإيجار " + amount + (c.mortgaged ? " (مرهون)" : "");
        // Looks for a whole row, so a face still showing the base rent, or a mortgaged deed
        // without its suffix, fails.
        EXPECT_NE(std::find(rows.begin(), rows.end(), aqar::FixArabicText::Shape(rentRow)),
                  rows.end());
        RunSeconds(2.9f);
        EXPECT_TRUE(TurnButtonsHidden());
        RunSeconds(0.2f);
        EXPECT_EQ(Card<aqar::RentCard>(), nullptr);
        EXPECT_TRUE(TurnButtonsShown());
    }
}

TEST_F(PropertyCards, TradeCardBlocksTheQueueForThreeSeconds) {
    Load({false, false});
    // Raised directly, so the card is tested without playing a trade through.
    Raise(C::OnMakeTrade, hud);
    auto* card = Card<aqar::TradeCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(hud->currentCard.Get(), card->gameObject());
    RunSeconds(3.1f);
    EXPECT_EQ(Card<aqar::TradeCard>(), nullptr);
    // The slot must be empty again, since a card left in it would hold back every queued display.
    EXPECT_FALSE(static_cast<bool>(hud->currentCard));
}
