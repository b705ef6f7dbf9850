// The log's sentences of deeds, money and deals.
#include <vector>

#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/EventData.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/log/EventLog.h"
#include "game/log/LogWords.h"
#include "game/players/PlayerBehavior.h"
#include "game/trading/TradingUI.h"

namespace aqar {

namespace {
using namespace logwords;

}  // namespace

// Silent when the event has no property, because both the deed's name and the price are read from
// it. A null player still gives a sentence, with "؟" for the name.
void EventLog::Bought(engine::Component*, const OnPropertyOwnedEventData& owned) {
    if (!owned.property) return;
    Add("اشترى " + Name(owned.player) + " " + Name(owned.property) + " بـ" +
        Amount(owned.property->price));
}

// Heard before the players component pays: the board asks for rent only when it can be paid.
void EventLog::RentDue(engine::Component*, const ClaimedPropertyEventData& claimed) {
    // The creditor's name and the amount both come from the property, so without one there is
    // nothing to say.
    if (!claimed.property) return;
    Add("دفع " + Name(claimed.player) + " إلى " + claimed.property->owner + " إيجار " +
        Name(claimed.property) + ": " + Amount(claimed.property->GetRentAmount()));
}

// The event is used only for its square. The player is current_, the log's own record, so that
// must already name whoever is acting; while it is null the sentence shows "؟".
void EventLog::Upgraded(engine::Component*, const OnUpgradeEventData& upgrade) {
    Add("طور " + Name(current_) + " " + Name(upgrade.squareToUpgrade));
}

void EventLog::Mortgaged(engine::Component*, const OnMortgageEventData& mortgage) {
    Add("رهن " + Name(current_) + " " + Name(mortgage.squareToMortgage));
}

void EventLog::Redeemed(engine::Component*, const OnDemortgageEventData& redeem) {
    Add("فك " + Name(current_) + " رهن " + Name(redeem.squareToDemortgage));
}

void EventLog::ForcedPayment(engine::Component* sender,
                             const OnForceReduceBalanceEventData& payment) {
    // A card's payment is in its text.
    if (payment.owedTo != ToBePayed::CLUB) return;
    // Here the payer is the component that sent the event, not current_.
    Add("على " + Name(AsPlayer(sender)) + " رسوم النادي: " + Amount(payment.amount));
}

void EventLog::FundraisingStarted(engine::Component*, const OnStartFundraisingEventData& start) {
    // Kept for FundraisingDone, which takes the debtor's name from here.
    debtor_ = start.player;
    // The bank is named when the debt is marked as its own, and also when no rented property is
    // given; that second test must come before the owner is read.
    const std::string to = start.isOwedToBank || !start.renterProperty
                               ? std::string("للبنك")
                               : ToName(start.renterProperty->owner);
    Add("على " + Name(debtor_) + " " + Amount(start.amountOwed) + " " + to +
        " وليس معه ما يكفي: يجمع المال من أملاكه");
}

// Relies on FundraisingStarted having set debtor_. When nothing was released, List writes "لا شيء"
// in place of the deeds.
void EventLog::FundraisingDone(engine::Component*, const OnFundraisingConfirmedEventData& done) {
    std::vector<std::string> deeds;
    for (const FundraisingItem& item : done.releasedAssests) deeds.push_back(Name(item.property));
    Add("جمع " + Name(debtor_) + " " + Amount(done.raisedAmount) + " من " + List(deeds));
}

void EventLog::Bankrupt(engine::Component*, const OnBankruptcyEventData& bankrupt) {
    // The beneficiary's name may be absent, and then the bank stands in for it.
    const std::string to =
        bankrupt.benificaryName ? "لصالح " + *bankrupt.benificaryName : std::string("للبنك");
    Add("أفلس " + Name(bankrupt.bankruptPlayer) + " " + to);
}

void EventLog::AuctionOpened(engine::Component*, const OnEnterAuctionEventData& auction) {
    // Remembered because AuctionClosed names the deed from this field, not from its own event.
    auctioned_ = auction.auctionedProperty;
    Add("مزاد على " + Name(auctioned_));
}

void EventLog::AuctionClosed(engine::Component*, const OnAuctionTimeoutEventData& result) {
    // Without a bidder the bid value is not used and no notice goes out.
    if (!result.highestBidder) {
        Add("انتهى مزاد " + Name(auctioned_) + " بلا مزايد");
        return;
    }
    Add("فاز " + Name(result.highestBidder) + " بمزاد " + Name(auctioned_) + " بـ" +
        Amount(result.bidValue));
    Notice("فاز " + Name(result.highestBidder) + " بالمزاد بـ" + Amount(result.bidValue));
}

// Writes no sentence; it only keeps the two sides for OfferMade and TradeClosed to name.
void EventLog::TradeStarted(engine::Component*, const OnStartTradingEventData& start) {
    trader_ = start.trader;
    tradee_ = start.tradee;
}

void EventLog::OfferMade(engine::Component*, const OnMakeOfferValidatedEventData& offer) {
    // Marks the offer as open until Traded or TradeClosed clears it. The two sums are kept because
    // Traded words the money from them.
    offerPending_ = true;
    offerTraderMoney_ = offer.traderAmount;
    offerTradeeMoney_ = offer.tradeeAmount;
    Add("عرض " + Name(trader_) + " مقايضة على " + Name(tradee_));
}

void EventLog::Traded(engine::Component*, const OnMakeTradeEventData& trade) {
    // Cleared here so that a TradeClosed heard afterwards stays silent and does not report an
    // accepted offer as refused.
    offerPending_ = false;
    Add("قبل " + Name(trade.tradee) + " المقايضة: أعطى " + Name(trade.trader) + " " +
        Goods(trade.formerTraderSquares, offerTraderMoney_) + " وأخذ " +
        Goods(trade.fromerTradeeSquares, offerTradeeMoney_));
}

// A validated offer that closes without a trade was turned down, or taken back by the trader.
void EventLog::TradeClosed(engine::Component* sender) {
    if (!offerPending_) return;
    // Cleared before the wording is chosen, so a second close adds nothing.
    offerPending_ = false;
    // A sender that is not a TradingUI gives null here, and the close then counts as a refusal.
    const auto* screen = dynamic_cast<const TradingUI*>(sender);
    if (screen && screen->isWithdrawn()) {
        Add("سحب " + Name(trader_) + " عرضه");
        return;
    }
    Add("رفض " + Name(tradee_) + " عرض " + Name(trader_));
    // Only a refusal is also told as a notice; a withdrawal returns above with just its sentence.
    Notice("رفض " + Name(tradee_) + " العرض");
}

}  // namespace aqar
