/*
 * Raises finished trades on the OnMakeTrade channel and checks the card that comes up: both names
 * and colours, then one row per thing each side gave. Most tests build the trade record by hand
 * with Trade, pass it to Show and read the rows back through Lines or Texts; the last one reaches
 * the same card by driving a negotiation with raised events. Expected strings go through the same
 * shaping as the drawn ones, so the comparison is between shaped texts. Load has to come first in
 * each test, because the seats, the hud and the deeds are used straight after it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/ListenerTable.h"
#include "game/hud/HudFixture.h"
#include "game/hud/TradeCard.h"
#include "game/players/GameManager.h"
#include "game/scenes/AuctionTradeTemplates.h"
#include "game/trading/TradingManager.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;
using aqar::FixArabicText;

namespace {

// A copy of what one row draws, so that tests compare plain values instead of walking the object
// tree. hasChip keeps a row with no chip apart from one whose chip colour happens to be all zero.
struct Line {
    std::string text;
    bool hasChip = false;
    glm::vec4 chip{0.0f};
    std::string chipSprite;
};

// The rows of one side as drawn, top down.
std::vector<Line> Lines(const aqar::TradeCard::Side& side) {
    std::vector<Line> out;
    for (const auto& row : side.items->Children()) {
        // A row marked destroyed can still be among the children; counting it would throw off the
        // row counts the tests assert.
        if (row->isDestroyed()) continue;
        Line line;
        if (auto* text = row->GetComponentInChildren<engine::Text>()) line.text = text->text;
        // The chip is optional: a row with no child of that name keeps hasChip false, which the
        // gift test relies on.
        if (engine::GameObject* chip = row->FindChild("Chip")) {
            auto* image = chip->GetComponent<engine::Image>();
            line.hasChip = true;
            line.chip = image->color;
            line.chipSprite = image->sprite;
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> Texts(const aqar::TradeCard::Side& side) {
    std::vector<std::string> out;
    for (const Line& line : Lines(side)) out.push_back(line.text);
    return out;
}

}  // namespace

class TradeCardTest : public HudTest {
  protected:
    // Builds a record in which seat 0 is always the trader and seat 1 the tradee. The squares keep
    // the order of the arguments, and the money fields are left alone, so a test that wants money
    // in the record sets it on the result before calling Show.
    std::shared_ptr<aqar::OnMakeTradeEventData> Trade(std::vector<int> traderGives,
                                                      std::vector<int> tradeeGives) const {
        auto trade = std::make_shared<aqar::OnMakeTradeEventData>();
        trade->trader = seat[0];
        trade->tradee = seat[1];
        for (int n : traderGives) trade->formerTraderSquares.push_back(Square(n));
        for (int n : tradeeGives) trade->fromerTradeeSquares.push_back(Square(n));
        return trade;
    }
    aqar::TradeCard* Show(const std::shared_ptr<aqar::OnMakeTradeEventData>& trade,
                          engine::Component* sender) {
        // No frame runs between the raise and the lookup, so the card has to be up by the time
        // Raise returns. The sender matters too: it is where the card can find amounts that the
        // record lacks.
        Raise(C::OnMakeTrade, sender, aqar::Payload::Share(trade));
        return Card<aqar::TradeCard>();
    }
    std::string DeedText(int n) const { return FixArabicText::Shape(Deed(n)->propertyName); }
};

TEST_F(TradeCardTest, ShowsBothPlayersAndTheDeedsEachGaveInOrder) {
    Load({false, false});
    // Neither list is in ascending order, so a card that sorted the deeds by square would fail the
    // order checks below.
    auto trade = Trade({3, 1}, {5, 4, 7});
    trade->tradeeMoney = 20;
    aqar::TradeCard* card = Show(trade, hud);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(hud->currentCard.Get(), card->gameObject());

    for (auto [side, player] :
         {std::pair{&card->traderSide, seat[0]}, std::pair{&card->tradeeSide, seat[1]}}) {
        SCOPED_TRACE(player->playerName);
        EXPECT_EQ(side->name->text, FixArabicText::Shape(player->playerName));
        // Without this, the check above would also pass if shaping returned the name unchanged,
        // and would then prove nothing about the card.
        EXPECT_NE(side->name->text, player->playerName) << "a seat name is drawn shaped";
        EXPECT_EQ(side->band->color, player->playerColor);
        EXPECT_EQ(side->token->color, player->playerColor);
    }
    // The two seats must differ in colour, or a card with its sides swapped would still pass the
    // colour checks in the loop.
    EXPECT_NE(card->traderSide.band->color, card->tradeeSide.band->color);

    // The trader gave no money: deeds only, as chosen, each with its group's colour.
    const std::vector<Line> given = Lines(card->traderSide);
    ASSERT_EQ(given.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const int n = i == 0 ? 3 : 1;
        EXPECT_EQ(given[i].text, DeedText(n));
        EXPECT_TRUE(given[i].hasChip);
        EXPECT_EQ(given[i].chip, Deed(n)->GetPropertyColor());
    }

    // Money heads the tradee's list, in Arabic-Indic digits; the gas station is listed too.
    const std::vector<Line> taken = Lines(card->tradeeSide);
    // One money row for the 20 and three deeds make four rows. The assertion is fatal because the
    // rows are indexed below.
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].text, FixArabicText::Shape("نقدا ٢٠"));
    // The digits must still read 2 then 0 after shaping; if they were turned round together with
    // the letters the row would show 02.
    EXPECT_NE(taken[0].text.find("٢٠"), std::string::npos);
    EXPECT_EQ(taken[0].chipSprite, "circle");
    EXPECT_EQ((std::vector<std::string>{taken[1].text, taken[2].text, taken[3].text}),
              (std::vector<std::string>{DeedText(5), DeedText(4), DeedText(7)}));
    EXPECT_EQ(taken[2].chip, Deed(4)->GetPropertyColor());
}

// The negotiation leaves the record's money at 0; the card takes the amounts from the
// negotiation that raised it, which are the ones the exchange applies.
TEST_F(TradeCardTest, MoneyComesFromTheNegotiationWhenTheRecordCarriesNone) {
    Load({false, false});
    engine::GameObject* negotiation = engine::GameObject::Create("TradingManager");
    aqar::AddListeners(*negotiation, aqar::TradingManager::Listeners());
    auto* manager = negotiation->AddComponent<aqar::TradingManager>();
    manager->traderAmount = 50;
    manager->tradeeAmount = 0;
    // The manager goes in as the sender of the raise. The record from Trade sets no money, so the
    // 50 can only come from the manager, and its 0 for the tradee must produce no row at all.
    aqar::TradeCard* card = Show(Trade({1}, {3}), manager);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Texts(card->traderSide),
              (std::vector<std::string>{FixArabicText::Shape("نقدا 50"), DeedText(1)}));
    EXPECT_EQ(Texts(card->tradeeSide), (std::vector<std::string>{DeedText(3)}))
        << "no money row for a side that gave none";
    // The first card is destroyed and a frame is run so that the lookup in the next Show finds the
    // new card and not this one.
    engine::GameObject::Destroy(card->gameObject());
    RunFrames(1);

    // A figure in the record wins over the negotiation's.
    auto trade = Trade({1}, {3});
    // The manager still holds 50, so a first row of 70 shows that the record was preferred.
    trade->traderMoney = 70;
    card = Show(trade, manager);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Texts(card->traderSide)[0], FixArabicText::Shape("نقدا 70"));
    engine::GameObject::Destroy(negotiation);
}

TEST_F(TradeCardTest, AGiftSaysTheOtherSideGaveNothing) {
    Load({false, false});
    // The trader gives no deeds and no money. The side still gets exactly one row, a sentence
    // without a chip, rather than an empty list.
    aqar::TradeCard* card = Show(Trade({}, {5}), hud);
    ASSERT_NE(card, nullptr);
    const std::vector<Line> given = Lines(card->traderSide);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].text, FixArabicText::Shape("لا شيء"));
    EXPECT_FALSE(given[0].hasChip);
    EXPECT_EQ(Texts(card->tradeeSide), (std::vector<std::string>{DeedText(5)}));
}

// However many deeds change hands the list stays on the card: the last row sums up the rest,
// and money is never the row cut off.
TEST_F(TradeCardTest, ALongListEndsInACountOfTheRest) {
    Load({false, false});
    // Nine deeds and the money would need ten rows. With seven available, the money takes the
    // first, the deeds on squares 1, 3, 5, 7 and 9 the next five, and the last counts the
    // remaining four.
    const std::vector<int> many = {1, 3, 5, 7, 9, 10, 11, 12, 13};
    auto trade = Trade(many, {14, 15, 17, 18, 19, 21, 22});
    trade->traderMoney = 40;
    aqar::TradeCard* card = Show(trade, hud);
    ASSERT_NE(card, nullptr);

    const std::vector<std::string> given = Texts(card->traderSide);
    ASSERT_EQ(given.size(), std::size_t(aqar::TradeCard::maxRows));
    EXPECT_EQ(given.front(), FixArabicText::Shape("نقدا 40"));
    // Row 0 is the money, so row i holds deed i - 1. The bound i + 1 leaves out the last row,
    // which is the summary.
    for (std::size_t i = 1; i + 1 < given.size(); ++i) EXPECT_EQ(given[i], DeedText(many[i - 1]));
    // Money and five deeds shown: four more.
    EXPECT_EQ(given.back(), FixArabicText::Shape("و 4 أخرى"));

    // Exactly as many deeds as there are rows: all of them, no summary.
    const std::vector<std::string> taken = Texts(card->tradeeSide);
    ASSERT_EQ(taken.size(), 7u);
    EXPECT_EQ(taken.back(), DeedText(22));

    // Every row lies inside its list.
    for (const auto& row : card->traderSide.items->Children()) {
        auto* rect = row->GetComponent<engine::RectTransform>();
        // Positions grow upwards, so the negated y is how far the row's centre lies below the top
        // of the list; adding half the height gives its lower edge. The 0.01 absorbs rounding.
        const float half = rect->sizeDelta.y * 0.5f;
        const float listHeight =
            card->traderSide.items->GetComponent<engine::RectTransform>()->sizeDelta.y;
        EXPECT_LE(-rect->anchoredPosition.y + half, listHeight + 0.01f);
    }
}

// The whole negotiation, from the trade command to the tradee's yes: the card that comes up
// shows the offer as it was agreed, money included, while the exchange runs after it.
TEST_F(TradeCardTest, AnAgreedTradeShowsTheOfferOnItsCard) {
    Load({false, false});
    gm->tradingManager = aqar::MakeTradingManagerTemplate();
    hud->TradingUI = aqar::MakeTradingUITemplate();
    // The deeds need owners before the negotiation starts: square 1 belongs to the trader, 5 and 7
    // to the tradee, and the touches below sort themselves into sides by that.
    Square(1)->ChangeOwner(seat[0]);
    for (int n : {5, 7}) Square(n)->ChangeOwner(seat[1]);
    gm->Trade();
    // Gives the trade command time to take effect before a player is chosen. The raises after it
    // run no frames in between.
    RunSeconds(1.2f);
    Raise(C::OnTradeChoosePlayer, seat[1]);
    auto touch = std::make_shared<aqar::OnTouchedEventData>();
    touch->touchContext = aqar::TouchContext::TRADING;
    // The touches alternate between the sides. Each side must keep its own touch order, so the
    // tradee's rows read 7 then 5, with the trader's square 1 taken out from between them.
    for (int n : {7, 1, 5}) Raise(C::OnTouched, Square(n), aqar::Payload::Share(touch));
    auto money = std::make_shared<aqar::OnTradeMoneyChangedEventData>();
    money->amount = 50;
    // Sent by seat 0, so the 50 counts as the trader's money and heads that side's list.
    Raise(C::OnTradeMoneyChanged, seat[0], aqar::Payload::Share(money));
    Raise(C::OnMakeOfferClicked, seat[0]);
    Raise(C::OnMakeOfferAccepted, seat[1]);
    ASSERT_EQ(Count(C::OnMakeTrade), 1);
    // Square 7 has already changed hands when the card is read below, so rows that still match the
    // offer cannot have been worked out from who owns what now.
    EXPECT_EQ(Deed(7)->owner, seat[0]->playerName) << "the exchange ran";

    aqar::TradeCard* card = Card<aqar::TradeCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->traderSide.name->text, FixArabicText::Shape(seat[0]->playerName));
    EXPECT_EQ(card->tradeeSide.name->text, FixArabicText::Shape(seat[1]->playerName));
    EXPECT_EQ(Texts(card->traderSide),
              (std::vector<std::string>{FixArabicText::Shape("نقدا 50"), DeedText(1)}));
    EXPECT_EQ(Texts(card->tradeeSide), (std::vector<std::string>{DeedText(7), DeedText(5)}));
}
