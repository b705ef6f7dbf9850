// The look-up cards a person opens during the game: a square's deed and a player's deeds.

#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "game/hud/DeedView.h"
#include "game/hud/PlayerHUD.h"

using namespace screentest;
using engine::HeadlessLoop;

namespace {
class LookUpCards : public TradeTest {
  protected:
    // Copies the open card's lines, or gives an empty list when no card is open. A missing card
    // then fails a size check instead of being read through null.
    static std::vector<std::string> Lines() {
        aqar::InfoCard* card = aqar::DeedView::Current();
        return card ? card->lines : std::vector<std::string>{};
    }
};
}  // namespace

TEST_F(LookUpCards, ATapOnASquareShowsItsDeedAndTheNextTapClosesIt) {
    Open({false, false, false});
    aqar::Property* deed = Square(3)->property;
    // The deed needs an owner before the tap, since the card's first line names one.
    Give(seat[1], 3);
    Tap(3);
    aqar::InfoCard* card = aqar::DeedView::Current();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lines, aqar::DeedView::DeedLines(*deed));
    const std::string owner = "المالك " + seat[1]->playerName;
    ASSERT_FALSE(card->lines.empty());
    EXPECT_EQ(card->lines[0], owner);
    // The comparison with DeedLines would hold for any wording, so the price and mortgage lines
    // are also spelled out here.
    const std::string price = "السعر " + std::to_string(deed->price);
    const std::string mortgage = "قيمة الرهن " + std::to_string(deed->mortgage);
    EXPECT_NE(std::find(card->lines.begin(), card->lines.end(), price), card->lines.end());
    EXPECT_NE(std::find(card->lines.begin(), card->lines.end(), mortgage), card->lines.end());
    EXPECT_EQ(card->lines.size(), 7u) << "owner, price, four rents with the addon prices, mortgage";
    // It holds nothing up: the roll button under the card still takes the click.
    HeadlessLoop::RunFrames(1);
    // The press and the release fall in separate frames, and no position is given: it lands
    // wherever the pointer was left.
    input->Press();
    HeadlessLoop::RunFrames(1);
    input->Release();
    HeadlessLoop::RunFrames(2);
    EXPECT_EQ(aqar::DeedView::Current(), nullptr) << "a press anywhere closes it";
}

TEST_F(LookUpCards, NoCardOpensInASelectionModeOrOverAnotherScreen) {
    Open({false, false, false});
    Give(seat[0], 5);
    gm->Mortgage();  // the mortgage mode: squares are selectable or dimmed, not idle
    HeadlessLoop::RunFrames(1);
    // One tap is on a square nobody was given and one on seat 0's own deed, which the mode treats
    // differently.
    Tap(3);
    Tap(5);
    EXPECT_EQ(aqar::DeedView::Current(), nullptr);
    // The same call switches the mode off again. Left on, it could be what keeps the card shut in
    // the trade check below.
    gm->Mortgage();  // back out of the mode
    HeadlessLoop::RunFrames(1);
    StartTrade();
    Tap(7);
    EXPECT_EQ(aqar::DeedView::Current(), nullptr) << "the trading screen is up";
}

TEST_F(LookUpCards, AClickOnAPanelListsThatPlayersDeedsWithGroupRungAndMortgage) {
    Open({false, false, false});
    Give(seat[1], 1);
    Give(seat[1], 3);
    Square(3)->MortgageProperty();
    HeadlessLoop::RunSeconds(1.0f);
    // Panels are looked up by seat number, so index 1 belongs to the player who was given both
    // deeds.
    aqar::PlayerHUD* panel = hudManager->playerHUDs.at(1).Get();
    ASSERT_NE(panel, nullptr);
    ClickOn(panel->gameObject());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // line begins with the deed's name and an opening bracket.
    EXPECT_EQ(lines[0].rfind(Square(1)->property->propertyName + " (", 0), 0u) << lines[0];
    // The first deed's line must say it has no addons, and the second's that it is mortgaged.
    EXPECT_NE(lines[0].find("بلا إضافات"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("مرهون"), std::string::npos) << lines[1];
}
