#pragma once
// The game's log: short Arabic sentences (logical order) of what happened, made from the event
// channels alone, in the order things happened. The first sentence names the game's seed. It
// keeps the whole game and can copy each sentence to a stream as it is made (--log).

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/Listen.h"

namespace aqar {

class PlayerBehavior;
class Property;
class SquareBehavior;

class EventLog : public engine::Component {
  public:
    std::vector<std::string> sentences;  // oldest first
    // Told of every new sentence (the log panel).
    std::function<void()> onAdded;
    // Told a short message where the game would otherwise stay silent: an auction's winner,
    // a refused offer, a failed prison roll, a skipped turn.
    std::function<void(const std::string&)> onNotice;

    // A log on its own object, listening from the start of the game.
    static EventLog* Create();
    // Where every sentence of the coming games also goes, one a line; null: nowhere.
    static void SetOutput(std::ostream* out);
    static EventLog* Find();

    void Add(std::string sentence);
    void Notice(const std::string& text);

  protected:
    void Awake() override;

  private:
    // Hears channel with a handler of this log, through a listener of its own.
    template <class T>
    void On(const Channel<T>& channel, void (EventLog::*handler)(engine::Component*)) {
        ListenOn(*gameObject(), channel,
                 [this, handler](engine::Component* sender) { (this->*handler)(sender); });
    }
    template <class T>
    void On(const Channel<T>& channel, void (EventLog::*handler)(engine::Component*, const T&)) {
        ListenOn(*gameObject(), channel, [this, handler](engine::Component* sender, T& data) {
            (this->*handler)(sender, data);
        });
    }
    void ListenTurns();
    void ListenDeeds();
    void ListenDeals();

    void TurnOpened(engine::Component* sender);
    void DiceRolled(engine::Component* sender, const DiceRolledEventData& data);
    void Landed(engine::Component* sender, const PlayerLandedEventData& data);
    void CardDrawn(engine::Component* sender, const OnDrawChanceCardEventData& data);
    void Jailed(engine::Component* sender);
    void JailRoll(engine::Component* sender);
    void LeftJail(engine::Component* sender);
    void JailCardUsed(engine::Component* sender);
    void SkipDrawn(engine::Component* sender);
    void Winner(engine::Component* sender);
    void Bought(engine::Component* sender, const OnPropertyOwnedEventData& data);
    void RentDue(engine::Component* sender, const ClaimedPropertyEventData& data);
    void Upgraded(engine::Component* sender, const OnUpgradeEventData& data);
    void Mortgaged(engine::Component* sender, const OnMortgageEventData& data);
    void Redeemed(engine::Component* sender, const OnDemortgageEventData& data);
    void Club(engine::Component* sender, const bool& data);
    void Joined(engine::Component* sender);
    void ForcedPayment(engine::Component* sender, const OnForceReduceBalanceEventData& data);
    void Bus(engine::Component* sender);
    void AuctionOpened(engine::Component* sender, const OnEnterAuctionEventData& data);
    void AuctionClosed(engine::Component* sender, const OnAuctionTimeoutEventData& data);
    void TradeStarted(engine::Component* sender, const OnStartTradingEventData& data);
    void OfferMade(engine::Component* sender, const OnMakeOfferValidatedEventData& data);
    void Traded(engine::Component* sender, const OnMakeTradeEventData& data);
    void TradeClosed(engine::Component* sender);
    void FundraisingStarted(engine::Component* sender, const OnStartFundraisingEventData& data);
    void FundraisingDone(engine::Component* sender, const OnFundraisingConfirmedEventData& data);
    void Bankrupt(engine::Component* sender, const OnBankruptcyEventData& data);

    void ServedSkips();

    PlayerBehavior* current_ = nullptr;
    std::vector<PlayerBehavior*> skips_;  // skips drawn, not yet served
    bool jailRoll_ = false;
    bool leftByDouble_ = false;
    Property* auctioned_ = nullptr;
    bool offerPending_ = false;
    PlayerBehavior* trader_ = nullptr;
    PlayerBehavior* tradee_ = nullptr;
    std::int32_t offerTraderMoney_ = 0, offerTradeeMoney_ = 0;
    PlayerBehavior* debtor_ = nullptr;
};

}  // namespace aqar
