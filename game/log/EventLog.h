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
#include "game/events/Payload.h"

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
    using Handler = void (EventLog::*)(engine::Component*, const Payload&);
    void On(std::string_view channel, Handler handler);
    void ListenTurns();
    void ListenDeeds();
    void ListenDeals();

    void TurnOpened(engine::Component* sender, const Payload& data);
    void DiceRolled(engine::Component* sender, const Payload& data);
    void Landed(engine::Component* sender, const Payload& data);
    void CardDrawn(engine::Component* sender, const Payload& data);
    void Jailed(engine::Component* sender, const Payload& data);
    void JailRoll(engine::Component* sender, const Payload& data);
    void LeftJail(engine::Component* sender, const Payload& data);
    void JailCardUsed(engine::Component* sender, const Payload& data);
    void SkipDrawn(engine::Component* sender, const Payload& data);
    void Winner(engine::Component* sender, const Payload& data);
    void Bought(engine::Component* sender, const Payload& data);
    void RentDue(engine::Component* sender, const Payload& data);
    void Upgraded(engine::Component* sender, const Payload& data);
    void Mortgaged(engine::Component* sender, const Payload& data);
    void Redeemed(engine::Component* sender, const Payload& data);
    void Club(engine::Component* sender, const Payload& data);
    void Joined(engine::Component* sender, const Payload& data);
    void ForcedPayment(engine::Component* sender, const Payload& data);
    void Bus(engine::Component* sender, const Payload& data);
    void AuctionOpened(engine::Component* sender, const Payload& data);
    void AuctionClosed(engine::Component* sender, const Payload& data);
    void TradeStarted(engine::Component* sender, const Payload& data);
    void OfferMade(engine::Component* sender, const Payload& data);
    void Traded(engine::Component* sender, const Payload& data);
    void TradeClosed(engine::Component* sender, const Payload& data);
    void FundraisingStarted(engine::Component* sender, const Payload& data);
    void FundraisingDone(engine::Component* sender, const Payload& data);
    void Bankrupt(engine::Component* sender, const Payload& data);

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
