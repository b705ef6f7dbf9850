// The log's sentences of deeds, money and deals.
#include <vector>

#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/EventData.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/log/EventLog.h"
#include "game/log/LogWords.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
using namespace logwords;

}  // namespace

void EventLog::Bought(engine::Component*, const Payload& data) {
    const auto* owned = data.As<OnPropertyOwnedEventData>();
    if (!owned || !owned->property) return;
    Add("اشترى " + Name(owned->player) + " " + Name(owned->property) + " بـ" +
        Amount(owned->property->price));
}

// Heard before the players component pays: the board asks for rent only when it can be paid.
void EventLog::RentDue(engine::Component*, const Payload& data) {
    const auto* claimed = data.As<ClaimedPropertyEventData>();
    if (!claimed || !claimed->property) return;
    Add("دفع " + Name(claimed->player) + " إلى " + claimed->property->owner + " إيجار " +
        Name(claimed->property) + ": " + Amount(claimed->property->GetRentAmount()));
}

void EventLog::Upgraded(engine::Component*, const Payload& data) {
    const auto* upgrade = data.As<OnUpgradeEventData>();
    if (!upgrade) return;
    Add("طور " + Name(current_) + " " + Name(upgrade->squareToUpgrade));
}

void EventLog::Mortgaged(engine::Component*, const Payload& data) {
    const auto* mortgage = data.As<OnMortgageEventData>();
    if (!mortgage) return;
    Add("رهن " + Name(current_) + " " + Name(mortgage->squareToMortgage));
}

void EventLog::Redeemed(engine::Component*, const Payload& data) {
    const auto* redeem = data.As<OnDemortgageEventData>();
    if (!redeem) return;
    Add("فك " + Name(current_) + " رهن " + Name(redeem->squareToDemortgage));
}

void EventLog::ForcedPayment(engine::Component* sender, const Payload& data) {
    const auto* payment = data.As<OnForceReduceBalanceEventData>();
    // A card's payment is in its text.
    if (!payment || payment->owedTo != ToBePayed::CLUB) return;
    Add("على " + Name(AsPlayer(sender)) + " رسوم النادي: " + Amount(payment->amount));
}

void EventLog::FundraisingStarted(engine::Component*, const Payload& data) {
    const auto* start = data.As<OnStartFundraisingEventData>();
    if (!start) return;
    debtor_ = start->player;
    const std::string to = start->isOwedToBank || !start->renterProperty
                               ? std::string("للبنك")
                               : "لـ" + start->renterProperty->owner;
    Add("على " + Name(debtor_) + " " + Amount(start->amountOwed) + " " + to +
        " وليس معه ما يكفي: يجمع المال من أملاكه");
}

void EventLog::FundraisingDone(engine::Component*, const Payload& data) {
    const auto* done = data.As<OnFundraisingConfirmedEventData>();
    if (!done) return;
    std::vector<std::string> deeds;
    for (const FundraisingItem& item : done->releasedAssests) deeds.push_back(Name(item.property));
    Add("جمع " + Name(debtor_) + " " + Amount(done->raisedAmount) + " من " + List(deeds));
}

void EventLog::Bankrupt(engine::Component*, const Payload& data) {
    const auto* bankrupt = data.As<OnBankruptcyEventData>();
    if (!bankrupt) return;
    const std::string to =
        bankrupt->benificaryName ? "لصالح " + *bankrupt->benificaryName : std::string("للبنك");
    Add("أفلس " + Name(bankrupt->bankruptPlayer) + " " + to);
}

void EventLog::AuctionOpened(engine::Component*, const Payload& data) {
    const auto* auction = data.As<OnEnterAuctionEventData>();
    if (!auction) return;
    auctioned_ = auction->auctionedProperty;
    Add("مزاد على " + Name(auctioned_));
}

void EventLog::AuctionClosed(engine::Component*, const Payload& data) {
    const auto* result = data.As<OnAuctionTimeoutEventData>();
    if (!result) return;
    if (!result->highestBidder) {
        Add("انتهى مزاد " + Name(auctioned_) + " بلا مزايد");
        return;
    }
    Add("فاز " + Name(result->highestBidder) + " بمزاد " + Name(auctioned_) + " بـ" +
        Amount(result->bidValue));
    Notice("فاز " + Name(result->highestBidder) + " بالمزاد بـ" + Amount(result->bidValue));
}

void EventLog::TradeStarted(engine::Component*, const Payload& data) {
    const auto* start = data.As<OnStartTradingEventData>();
    if (!start) return;
    trader_ = start->trader;
    tradee_ = start->tradee;
}

void EventLog::OfferMade(engine::Component*, const Payload& data) {
    const auto* offer = data.As<OnMakeOfferValidatedEventData>();
    if (!offer) return;
    offerPending_ = true;
    offerTraderMoney_ = offer->traderAmount;
    offerTradeeMoney_ = offer->tradeeAmount;
    Add("عرض " + Name(trader_) + " مقايضة على " + Name(tradee_));
}

void EventLog::Traded(engine::Component*, const Payload& data) {
    const auto* trade = data.As<OnMakeTradeEventData>();
    if (!trade) return;
    offerPending_ = false;
    Add("قبل " + Name(trade->tradee) + " المقايضة: أعطى " + Name(trade->trader) + " " +
        Goods(trade->formerTraderSquares, offerTraderMoney_) + " وأخذ " +
        Goods(trade->fromerTradeeSquares, offerTradeeMoney_));
}

// A validated offer that closes without a trade was turned down.
void EventLog::TradeClosed(engine::Component*, const Payload&) {
    if (!offerPending_) return;
    offerPending_ = false;
    Add("رفض " + Name(tradee_) + " عرض " + Name(trader_));
    Notice("رفض " + Name(tradee_) + " العرض");
}

}  // namespace aqar
