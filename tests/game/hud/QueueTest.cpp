/*
 * Checks which HUD displays wait their turn and when they run. Fundraising, winner and bankruptcy
 * cards queue behind the current card, while the club card, jail notice and alerts appear at once.
 * A finished card blocks the queue until it is removed at the end of its frame, and then one
 * queued display runs per frame. Turn buttons, or the next turn, follow from the card that
 * completes last.
 */
#include "game/hud/HudFixture.h"

#include "game/fundraising/FundraisingItem.h"
#include "game/hud/AlertController.h"
#include "game/hud/BankruptcyCard.h"
#include "game/hud/ChanceCardUI.h"
#include "game/hud/ClubUI.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/FundraisingCard.h"
#include "game/hud/JailUI.h"
#include "game/hud/WinnerCard.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;

namespace {
// The player's assets are read when this is called, so ownership must be set up first; deeds
// gained later are not in the event.
std::shared_ptr<aqar::OnStartFundraisingEventData> BankDebt(aqar::Board* board,
                                                            aqar::PlayerBehavior* p, int amount) {
    return std::make_shared<aqar::OnStartFundraisingEventData>(p, board->GetAssets(p), amount);
}
}  // namespace

using HudQueue = HudTest;

TEST_F(HudQueue, DeferredDisplaysWaitForTheCurrentCardThenRunOnePerFrame) {
    Load({false, false});
    Square(9)->ChangeOwner(seat[0]);
    RollAndLand(1, 2);
    auto* forSale = Card<aqar::ForSaleCard>();
    ASSERT_NE(forSale, nullptr);
    // Raised before the winner, and the queue keeps that order, so the fundraising card must come
    // up first.
    Raise(C::OnStartFundraising, board, aqar::Payload::Share(BankDebt(board, seat[0], 30)));
    Raise(C::OnDeclareWinner, seat[1]);
    // Shown at once even while the card is up: club card, jail notice, alerts.
    Raise(C::OnClub, seat[0], aqar::Payload::Of<bool>(true));
    Raise(C::OnJail, seat[0]);
    Raise(C::OnAlert, seat[0], aqar::Payload::Of<std::string>("أ"));
    EXPECT_EQ(CardCount<aqar::ClubUI>(), 1);
    EXPECT_EQ(CardCount<aqar::JailUI>(), 1);
    EXPECT_EQ(CardCount<aqar::AlertController>(), 1);
    // Five displays were raised and two are waiting, which shows that the club card, jail notice
    // and alert never entered the queue.
    EXPECT_EQ(hud->queue.size(), 2u);
    RunFrames(3);
    EXPECT_EQ(Card<aqar::FundraisingCard>(), nullptr) << "queued behind the for-sale card";
    forSale->OnCancel();
    RunFrames(1);  // the card goes at the end of this frame
    EXPECT_EQ(Card<aqar::FundraisingCard>(), nullptr);
    RunFrames(1);
    EXPECT_NE(Card<aqar::FundraisingCard>(), nullptr);
    EXPECT_EQ(Card<aqar::WinnerCard>(), nullptr);
    RunFrames(1);
    EXPECT_NE(Card<aqar::WinnerCard>(), nullptr) << "the second runs one frame after the first";
    EXPECT_TRUE(hud->queue.empty());
}

TEST_F(HudQueue, DisplayRaisedAsTheChanceCardFinishesIsQueuedToTheNextFrame) {
    // The decks are fixed before Load so that the LUCK square reached with 1 + 1 must charge 150.
    SetDecks(
        content,
        MakeCard(aqar::Chance_Card_type::LUCK, aqar::Card_Action::CHANGE_BALANCE, -150, "ادفع"),
        MakeCard(aqar::Chance_Card_type::COURT, aqar::Card_Action::SKIP_TURN, 0, "تخط"));
    Load({false, false});
    // With a balance of 100 against a charge of 150, the player has to raise money, and these
    // three deeds give something to release.
    for (int n : {9, 11, 12}) Square(n)->ChangeOwner(seat[0]);
    seat[0]->balance = 100;
    RollAndLand(1, 1);  // LUCK
    auto* chance = Card<aqar::ChanceCardUI>();
    ASSERT_NE(chance, nullptr);
    RunSeconds(1.9f);
    EXPECT_EQ(Count(C::OnChangePlayerBalance), 0) << "the action waits for the show duration";
    // Stops in the very frame the debt is raised; running on by a fixed time would miss the moment
    // when the card is still queued.
    ASSERT_TRUE(
        engine::HeadlessLoop::RunUntil([&] { return Count(C::OnStartFundraising) > 0; }, 60));
    // Same frame as the card's completion: the finished card still blocks the queue.
    EXPECT_EQ(Card<aqar::FundraisingCard>(), nullptr);
    EXPECT_EQ(hud->queue.size(), 1u);
    EXPECT_TRUE(TurnButtonsHidden()) << "the completion leaves the turn buttons to the queue";
    RunFrames(1);
    auto* card = Card<aqar::FundraisingCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->releasedAssets.size(), 3u);
    EXPECT_EQ(card->raisedAmount, 180);
    ButtonNamed(card, "Confirm")->Press();
    // Confirming adds the 180 raised and then pays the 150, which leaves 130.
    EXPECT_EQ(seat[0]->balance, 100 + 180 - 150);
    EXPECT_TRUE(Deed(9)->isMortgaged);
    EXPECT_TRUE(TurnButtonsShown()) << "the queued card's own completion gives the turn back";
}

TEST_F(HudQueue, BankruptTurnShowsTheCardThenOpensTheNextTurnWhenItCloses) {
    Load({false, false, false});
    Square(3)->ChangeOwner(seat[1]);
    seat[0]->balance = 10;  // below the rent, nothing to release
    RollAndLand(1, 2);
    ASSERT_EQ(Count(C::OnBankruptcy), 1);
    EXPECT_TRUE(Last<aqar::OnEndTurnEventData>(C::OnEndTurn)->isBankrupt);
    auto* card = Card<aqar::BankruptcyCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->nameText->text, aqar::FixArabicText::Shape(seat[0]->playerName));
    // The turn has already passed to seat 1 in the game's state, but its roll button stays hidden
    // until the three-second card closes.
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_FALSE(Shown(RollButton())) << "the next turn opens only after the card";
    RunSeconds(2.9f);
    EXPECT_FALSE(Shown(RollButton()));
    RunSeconds(0.2f);
    EXPECT_EQ(Card<aqar::BankruptcyCard>(), nullptr);
    EXPECT_TRUE(Shown(RollButton()));
    EXPECT_TRUE(hud->playerHUDs[1]->isActive());
}

TEST_F(HudQueue, BankruptcyBehindACurrentCardWaitsInTheQueue) {
    Load({false, false, false});
    RollAndLand(1, 2);
    auto* forSale = Card<aqar::ForSaleCard>();
    ASSERT_NE(forSale, nullptr);
    // The record is built by hand, so the queueing is tested without driving a player into debt.
    // The bankrupt player is named inside it, apart from seat 1, which is passed as the sender.
    auto record = std::make_shared<aqar::OnEndTurnEventData>();
    record->isBankrupt = true;
    record->bankruptPlayer = seat[2];
    Raise(C::OnEndTurn, seat[1], aqar::Payload::Share(record));
    EXPECT_EQ(Card<aqar::BankruptcyCard>(), nullptr);
    forSale->OnCancel();
    // The cancelled card goes at the end of the first frame, and the queue shows the bankruptcy
    // card in the second.
    RunFrames(2);
    EXPECT_NE(Card<aqar::BankruptcyCard>(), nullptr);
}
