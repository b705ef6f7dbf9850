/*
 * Checks how a debt is covered by releasing assets. Two tests hand a list of assets straight to
 * the HUD and read the card's rows, sums and texts. The other two let the debt arise in play: a
 * token lands on a rented square its player cannot afford, the fundraising starts, and a confirm
 * mortgages the assets and pays the owner. A person confirms with a button, a computer without
 * one.
 */
#include "game/hud/HudFixture.h"

#include "game/fundraising/FundraisingItem.h"
#include "game/hud/AssetItem.h"
#include "game/hud/FundraisingCard.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;

namespace {
std::vector<aqar::AssetItem*> Rows(const aqar::FundraisingCard* card) {
    return card->gameObject()->GetComponentsInChildren<aqar::AssetItem>(true);
}
}  // namespace

using FundraisingCards = HudTest;

// Assets are released from the cheapest up until their sum is strictly above the debt. For 20, 50,
// 60, 90 and a debt of 60, 20 is too little and 20 + 50 = 70 is enough, so two are released.
TEST_F(FundraisingCards, FundraisingCardReleasesCheapestAssetsUntilTheyExceedTheDebt) {
    struct Case {
        std::vector<int> values;
        int debt;
        std::size_t released;
    };
    const Case cases[] = {{{150}, 100, 1},
                          {{100, 30}, 100, 2},  // exactly the debt is not enough
                          {{20, 50, 60}, 100, 3},
                          {{20, 50, 60, 90}, 60, 2}};
    Load({false, false});
    for (const Case& c : cases) {
        std::vector<aqar::FundraisingItem> assets;
        // The same deed serves for each item, since only the amounts count here: nothing for
        // addons and v for the mortgage.
        for (int v : c.values) assets.emplace_back(Deed(1), 0, v);
        hud->ShowFundraisingUI(assets, c.debt, seat[0]);
        auto* card = Card<aqar::FundraisingCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->releasedAssets.size(), c.released);
        EXPECT_EQ(Rows(card).size(), c.released);
        EXPECT_GT(card->raisedAmount, c.debt);
        EXPECT_EQ(card->totalValue->text, aqar::FixArabicText::Number(card->raisedAmount));
        engine::GameObject::Destroy(card->gameObject());
        RunFrames(1);
    }
}

TEST_F(FundraisingCards, AssetRowShowsAddonsMortgageAndTheirSum) {
    Load({false, false});
    // No creditor is named, so the debt text speaks of the bank.
    hud->ShowFundraisingUI({aqar::FundraisingItem(Deed(5), 30, 40)}, 10, seat[0]);
    EXPECT_EQ(Card<aqar::FundraisingCard>()->debtText->text,
              aqar::FixArabicText::Shape("عليك 10 للبنك"));
    auto rows = Rows(Card<aqar::FundraisingCard>());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->addonsValue->text, "٣٠");
    EXPECT_EQ(rows[0]->mortgageValue->text, "٤٠");
    EXPECT_EQ(rows[0]->totalValue->text, "٧٠");
    EXPECT_EQ(rows[0]->propertyColor->color, Deed(5)->GetPropertyColor());
    EXPECT_EQ(rows[0]->propertyName->text, aqar::FixArabicText::Shape(Deed(5)->propertyName));
}

TEST_F(FundraisingCards, RentDebtIsRaisedByAPersonsConfirmAndPaidToTheOwner) {
    // The content is changed before Load because Load builds the scene from a copy; later changes
    // would not reach the board.
    for (int n : {3, 9, 11, 12}) content.squares[std::size_t(n)].property->rent = 100;
    content.squares[9].property->mortgage = 20;
    content.squares[11].property->mortgage = 50;
    content.squares[12].property->mortgage = 60;
    Load({false, false});
    Square(3)->ChangeOwner(seat[1]);
    for (int n : {12, 9, 11}) Square(n)->ChangeOwner(seat[0]);
    seat[0]->balance = 30;
    // 1 + 2 lands on square 3, where the rent of 100 exceeds the balance of 30. The card covers
    // the whole debt, not the missing 70: 20 + 50 = 70 falls short, so the 60 is added and 130 is
    // raised.
    RollAndLand(1, 2);
    ASSERT_EQ(Count(C::OnStartFundraising), 1);
    auto* card = Card<aqar::FundraisingCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(TurnButtonsHidden());
    EXPECT_EQ(card->raisedAmount, 130);
    ASSERT_NE(card->debtText, nullptr);  // how much, and to whom
    EXPECT_EQ(card->debtText->text,
              aqar::FixArabicText::Shape("عليك 100 للاعب " + seat[1]->playerName));
    ButtonNamed(card, "Confirm")->Press();
    // 30 + 130 - 100 = 60, and the owner goes from 1200 to 1300.
    EXPECT_EQ(seat[0]->balance, 60);
    EXPECT_EQ(seat[1]->balance, 1300);
    for (int n : {9, 11, 12}) EXPECT_TRUE(Deed(n)->isMortgaged);
    EXPECT_TRUE(TurnButtonsShown());
    // No frame has run since the first press, so the card object still exists and its button can
    // be pressed again; running frames in between would break this step.
    ButtonNamed(card, "Confirm")->Press();  // a second press in the same frame does nothing
    EXPECT_EQ(seat[0]->balance, 60);
}

TEST_F(FundraisingCards, ComputerFundraisingConfirmsInsideSetupAndActs) {
    Load({true, false});
    Square(3)->ChangeOwner(seat[1]);
    Square(9)->ChangeOwner(seat[0]);
    seat[0]->balance = 15;  // rent 20 cannot be paid, the asset covers it
    // Read before the dice settle, so that WaitForLanding can tell the new landing from earlier
    // ones.
    int before = Count(C::OnPlayerLanded);
    // No button is pressed: the computer starts its own roll and Settle merely fixes the faces.
    Settle(1, 2);
    WaitForLanding(before);
    EXPECT_EQ(Count(C::OnFundraisingConfirmed), 1);
    EXPECT_EQ(seat[0]->balance, 15 + 60 - 20);
    EXPECT_EQ(Count(C::OnEndTurnClicked), 1);
    EXPECT_EQ(Current(), seat[1]);
}
