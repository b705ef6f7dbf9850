/*
 * Plays trades from the trade button to their end and checks the events raised, the offer's
 * contents and what the players own afterwards. The tests share one path: open a game, give out
 * deeds, start the trade, choose a partner, tap squares, set money and press an offer button. An
 * offer then ends by acceptance, refusal or withdrawal, and each of these closes the screen. The
 * order is part of the setup, because the panels used for squares and money appear once a partner
 * is chosen.
 */
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "game/log/EventLog.h"
#include "game/ui/FixArabicText.h"

using namespace screentest;
using aqar::Addon;
using aqar::PlayerBehavior;
using engine::HeadlessLoop;

namespace {
// Adds nothing to TradeTest; it gives these tests a suite name of their own.
class TradeFlow : public TradeTest {};
}  // namespace

// Trader gives 50 and one square, tradee 20 and two: the trader ends 30 down with the two.
TEST_F(TradeFlow, MoneyAndSquaresOnBothSidesChangeHands) {
    // The third seat takes no part in the trade, so its balance can show at the end that the
    // exchange touched the two sides alone.
    Open({false, false, false});
    PlayerBehavior* trader = seat[0];
    PlayerBehavior* tradee = seat[2];
    Give(trader, 5);
    Give(tradee, 7);
    Give(tradee, 9);
    Give(tradee, 4);  // a gas station the offer leaves out
    // The garage and the mortgage are set before the trade so that the end of the test can show
    // they travel with the deeds.
    Deed(7)->addon = Addon::GARAGE;
    Deed(9)->isMortgaged = true;
    StartTrade();
    EXPECT_EQ(LiveChildren(Trading()->tokensParent), 2) << "one token per other player";
    Choose(tradee);
    auto* start = Last<aqar::OnStartTradingEventData>(C::OnStartTrading);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->trader, trader);
    EXPECT_EQ(start->tradee, tradee);
    // Choosing a partner replaces the tokens with two panels, one for each side.
    EXPECT_EQ(LiveChildren(Trading()->tokensParent), 0);
    EXPECT_EQ(LiveChildren(Trading()->panelsParent), 2);

    // The taps mix the two owners and are out of numeric order, so the lists below show both that
    // squares are sorted by owner and that touch order is kept.
    Tap(9);
    Tap(5);
    Tap(7);
    EXPECT_EQ(Rows(Panel(true)), (std::vector<std::string>{"Deed 9", "Deed 7"}));
    EXPECT_EQ(Rows(Panel(false)), (std::vector<std::string>{"Deed 5"}));
    SetMoney(false, 50);
    SetMoney(true, 20);
    EXPECT_EQ(Panel(false)->moneyText->text, "٥٠");
    EXPECT_EQ(Panel(true)->moneyText->text, "٢٠");

    PressTraderButton("MakeOfferButton(Clone)");
    auto* offer = Last<aqar::OnMakeOfferValidatedEventData>(C::OnMakeOfferValidated);
    ASSERT_NE(offer, nullptr);
    // Taps 9, 5, 7 become 9, 7, 5: the partner's two squares in the order touched, then the
    // trader's one.
    EXPECT_EQ(offer->exchangedSquares, Squares({9, 7, 5})) << "tradee's first, as touched";
    EXPECT_EQ(offer->traderAmount, 50);
    EXPECT_EQ(offer->tradeeAmount, 20);
    // The trader keeps only the way to take the offer back while the person partner answers.
    EXPECT_EQ(Captions(Trading()->traderButtonsTransform),
              (std::vector<std::string>{Shaped("سحب العرض")}));
    EXPECT_EQ(Captions(Trading()->tradeeButtonsTransform),
              (std::vector<std::string>{Shaped("قبول"), Shaped("رفض")}));
    // The offer is frozen: the money buttons and the squares no longer react.
    for (bool side : {false, true}) {
        // Presses the button component itself; no slider may open on either side.
        Panel(side)->moneyButton->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(OpenChooser(), nullptr);
    }
    // Square 7 is in the offer and square 1 is not. Neither tap may raise another OnTouched.
    const int touches = Count(C::OnTouched);
    Tap(7);
    Tap(1);
    EXPECT_EQ(Count(C::OnTouched), touches);

    PressTradeeButton("AcceptOfferButton(Clone)");
    EXPECT_EQ(Sequence({C::OnMakeTrade, C::OnCancelTrading, C::OnBalanceChanged}),
              (std::vector<std::string>{"OnMakeTrade", "OnCancelTrading", "OnBalanceChanged",
                                        "OnBalanceChanged"}))
        << "the screen closes before anything moves";
    // The trader pays 50 and receives 20: 1200 - 50 + 20 = 1170. The partner ends with 1200 + 50 -
    // 20 = 1230.
    EXPECT_EQ(trader->balance, 1200 - 30);
    EXPECT_EQ(tradee->balance, 1200 + 30);
    for (int n : {7, 9}) EXPECT_EQ(Deed(n)->owner, trader->playerName) << n;
    EXPECT_EQ(Deed(5)->owner, tradee->playerName);
    // Square 4 was never tapped, so it stays with its owner although the rest of the trade goes
    // through.
    EXPECT_EQ(Deed(4)->owner, tradee->playerName);
    EXPECT_EQ(Deed(7)->addon, Addon::GARAGE);
    EXPECT_TRUE(Deed(9)->isMortgaged);
    EXPECT_EQ(seat[1]->balance, 1200);
    EXPECT_EQ(Count(C::OnCancelTrading), 1);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(Trading(), nullptr);
    for (aqar::SquareBehavior* square : board->squares)
        EXPECT_EQ(square->state, aqar::SquareState::IDLE) << "highlights cleared";
}

// An offer needs at least one square. With money alone the button raises an alert instead of
// OnMakeOfferValidated, and the trade stays open.
TEST_F(TradeFlow, MoneyWithoutASquareIsRefusedAndComposingGoesOn) {
    Open({false, false});
    Give(seat[1], 7);
    StartTrade();
    Choose(seat[1]);
    SetMoney(false, 40);
    SetMoney(true, 30);
    PressTraderButton("MakeOfferButton(Clone)");
    EXPECT_EQ(Count(C::OnMakeOfferValidated), 0);
    ASSERT_EQ(Count(C::OnAlert), 1);
    EXPECT_EQ(*On(C::OnAlert)[0].data.As<std::string>(), "عليك اختيار مكان واحد على الأقل");

    Tap(7);
    PressTraderButton("MakeOfferButton(Clone)");
    auto* offer = Last<aqar::OnMakeOfferValidatedEventData>(C::OnMakeOfferValidated);
    ASSERT_NE(offer, nullptr) << "the refused offer left the trader composing";
    EXPECT_EQ(offer->exchangedSquares, Squares({7}));
    // Both amounts were set before the refusal and are not entered again, so the refused attempt
    // must leave them as they were.
    EXPECT_EQ(offer->traderAmount, 40);
    EXPECT_EQ(offer->tradeeAmount, 30);
}

// A second touch takes a square back out. Tapping 7, 5, 7 leaves 5 as the whole offer and the
// partner's list empty.
TEST_F(TradeFlow, TouchingASquareTwiceLeavesItOut) {
    Open({false, false, false});
    Give(seat[0], 5);
    Give(seat[1], 7);
    Give(seat[2], 9);
    StartTrade();
    Choose(seat[1]);
    Tap(7);
    Tap(5);
    Tap(7);
    EXPECT_TRUE(Rows(Panel(true)).empty());
    // A touch on a third player's square, were it to arrive, belongs to neither side.
    Touch(9, aqar::TouchContext::TRADING);
    // This touch carries another context and must be ignored. Were it counted, it would be the
    // second touch on 5 and would take the square out of the offer.
    Touch(5, aqar::TouchContext::UPDATING);
    PressTraderButton("MakeOfferButton(Clone)");
    auto* offer = Last<aqar::OnMakeOfferValidatedEventData>(C::OnMakeOfferValidated);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->exchangedSquares, Squares({5}));
    EXPECT_EQ(Rows(Panel(false)), (std::vector<std::string>{"Deed 5"}));
    EXPECT_TRUE(Rows(Panel(true)).empty());
}

// A computer partner gets a valid offer like a person does, but its refusal follows without
// another button press. The counts show one validated offer, one cancel and no trade, with deeds
// and balances unchanged.
TEST_F(TradeFlow, ComputerPartnerRefusesAtOnce) {
    Open({false, true});
    Give(seat[0], 5);
    Give(seat[1], 7);
    StartTrade();
    Choose(seat[1]);
    Tap(7);
    SetMoney(false, 500);  // even a generous offer
    PressTraderButton("MakeOfferButton(Clone)");
    EXPECT_EQ(Count(C::OnMakeOfferValidated), 1);
    EXPECT_EQ(Count(C::OnCancelTrading), 1) << "closed in the same step";
    EXPECT_EQ(Count(C::OnMakeTrade), 0);
    EXPECT_EQ(Deed(7)->owner, seat[1]->playerName);
    EXPECT_EQ(seat[0]->balance, 1200);
    EXPECT_EQ(seat[1]->balance, 1200);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(Trading(), nullptr);
}

// No partner is chosen, so OnStartTrading is never raised, yet cancelling must still raise
// OnCancelTrading and clear away both the manager and the screen.
TEST_F(TradeFlow, CancelBeforeChoosingAPartnerClosesAtOnce) {
    Open({false, false});
    Give(seat[1], 7);
    StartTrade();
    PressTraderButton("CancelButton(Clone)");
    EXPECT_EQ(Count(C::OnCancelTrading), 1);
    EXPECT_EQ(Count(C::OnStartTrading), 0);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(Trading(), nullptr);
    EXPECT_EQ(Deed(7)->owner, seat[1]->playerName);
    EXPECT_EQ(seat[0]->balance, 1200);
}

// However many deeds a side offers, every row stays inside the list, above the money button,
// and none lies on another. The money label starts in the digits the rest of the game uses.
TEST_F(TradeFlow, ALongOfferFitsItsListAndTheMoneyReadsInArabicDigits) {
    Open({false, false, false});
    std::vector<int> owned;
    // Square 0 is passed over and squares that cannot be owned are skipped. The search ends at
    // fourteen deeds or at the end of the board, and the size check below catches a board with too
    // few.
    for (int n = 1; n < static_cast<int>(board->squares.size()) && owned.size() < 14; ++n)
        if (Square(n)->IsOwnable()) {
            Give(seat[0], n);
            owned.push_back(n);
        }
    ASSERT_EQ(owned.size(), 14u);
    StartTrade();
    Choose(seat[1]);
    // Read before any money is set, so this is the label's starting text.
    EXPECT_EQ(Panel(false)->moneyText->text, aqar::FixArabicText::Number(0));
    for (int n : owned) Tap(n);
    // Gives the new rows two frames before their rectangles are measured.
    HeadlessLoop::RunFrames(2);
    aqar::TradingPropertyList* list = Panel(false)->itemsList;
    ASSERT_EQ(list->items.size(), owned.size());
    const engine::UiRect box = list->content->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::UiRect money =
        Panel(false)->moneyButton->GetComponent<engine::RectTransform>()->ScreenRect();
    // Starts a unit over the top of the list so that the first row passes the same check as the
    // others. Screen y grows upwards, so each later row must have its top at or under the bottom
    // of the row before, with half a unit allowed for rounding.
    float above = box.max.y + 1.0f;
    for (engine::GameObject* row : list->items) {
        const engine::UiRect r = row->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(r.min.y, box.min.y - 0.5f);
        EXPECT_LE(r.max.y, box.max.y + 0.5f);
        EXPECT_GT(r.min.y, money.max.y);
        EXPECT_LE(r.max.y, above + 0.5f);  // below the row before it
        above = r.min.y;
    }
}

// A person partner's offer waits for an answer: the trader may take it back, and the log says
// so rather than that the partner refused; a refusal still reads as one.
TEST_F(TradeFlow, AWithdrawnOfferIsLoggedAsWithdrawnNotRefused) {
    struct Case {
        const char* button;
        bool trader;
    };
    // The same offer is ended in two ways, by the trader's button and by the partner's. The events
    // and the ownership come out alike, so the log sentence is what tells them apart.
    for (const Case c :
         {Case{"WithdrawOfferButton(Clone)", true}, Case{"RefuseOfferButton(Clone)", false}}) {
        SCOPED_TRACE(c.button);
        // Both passes expect exactly one offer and one cancel, so nothing recorded in the first
        // may be left to count in the second.
        journal.clear();
        Open({false, false});
        Give(seat[0], 5);
        Give(seat[1], 7);
        StartTrade();
        Choose(seat[1]);
        Tap(7);
        PressTraderButton("MakeOfferButton(Clone)");
        ASSERT_EQ(Count(C::OnMakeOfferValidated), 1);
        if (c.trader)
            PressTraderButton(c.button);
        else
            PressTradeeButton(c.button);
        EXPECT_EQ(Count(C::OnCancelTrading), 1);
        EXPECT_EQ(Count(C::OnMakeTrade), 0);
        EXPECT_EQ(Deed(7)->owner, seat[1]->playerName);
        EXPECT_EQ(Trading(), nullptr);
        aqar::EventLog* log = aqar::EventLog::Find();
        ASSERT_NE(log, nullptr);
        const std::string trader = seat[0]->playerName, tradee = seat[1]->playerName;
        // A withdrawal names the trader alone; a refusal names the partner first and then the
        // trader whose offer it was.
        EXPECT_EQ(log->sentences.back(),
                  c.trader ? "سحب " + trader + " عرضه" : "رفض " + tradee + " عرض " + trader);
        // Rebuilds the fixture by hand between cases. The closing SetUp leaves a live fixture for
        // the TearDown that the test framework runs after the body.
        TearDown();
        SetUp();
    }
}
