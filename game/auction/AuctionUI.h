#pragma once
// The auction screen: the deed, one token per bidder, the price and the countdown. It applies
// every bid, restarts the five seconds on each, lets one computer bidder decide per frame and,
// when the countdown runs out, announces the timeout and takes no further bids. The five
// seconds also run from the opening, so an auction nobody bids on ends unsold.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

struct OnAuctionTimeoutEventData;
struct OnBidEventData;
struct OnUpdateBidValuesEventData;
class GameEventListener;
class PlayerBehavior;
class Property;

class AuctionUI : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<AuctionUI> Listeners();
    AuctionUI();

    engine::Text* currentBidText = nullptr;
    engine::GameObject* tokensParent = nullptr;
    engine::Image* cardParent = nullptr;
    engine::Text* counterText = nullptr;
    int currentBid = 0;
    int bigBidValue = 20;
    int bidValue = 1;
    static constexpr int bidAdd = 1;
    static constexpr int bigBidAdd = 20;
    PlayerBehavior* highestBidder = nullptr;
    bool isTimerOn = false;  // a bid has started the countdown
    float startTime = 0.0f;
    float openTime = 0.0f;  // game-clock time of the opening: the countdown before any bid
    int timerDuration = 5;
    int timerVisible = 3;
    std::vector<PlayerBehavior*> bidders;
    Property* auctionedProperty = nullptr;
    engine::Template redPlayerToken;
    engine::Template purplePlayerToken;
    engine::Template greenPlayerToken;
    engine::Template bluePlayerToken;
    const Channel<OnUpdateBidValuesEventData>* onUpdateBidValues = nullptr;
    const Channel<OnAuctionTimeoutEventData>* onAuctionTimeout = nullptr;
    const Channel<OnBidEventData>* onBid = nullptr;
    GameEventListener* onBidListener = nullptr;
    GameEventListener* onExitAuctionListener = nullptr;
    int offset = 0;
    float waitBetweenBids = 0.5f;

    const std::function<void()>& OnComplete() const { return onComplete_; }
    // caller is not used: the completion action knows whom to hand the turn back to.
    void Setup(Property* property, PlayerBehavior* caller,
               const std::vector<PlayerBehavior*>& bidderList, std::function<void()> onComplete);
    void SetupToken(PlayerBehavior* player);
    const engine::Template& FindToken(const PlayerBehavior& player) const;
    void OnPlayerBid(PlayerBehavior* bidder, bool isBigBid);
    void ResetTimer();
    void OnBid();
    void OnBigBid();
    void UpdateActiveBidders();
    void UpdateTimer();
    void HandleComputerPlayers();
    void IncreaseWaitTime();
    void OnTimeout();
    void CloseAuction();
    // From the timeout on, bids are ignored and nothing more is decided.
    bool isSold() const { return sold_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SetupListeners();
    void ShowCard();
    void ShowCurrentBid();
    PlayerBehavior* NextComputerBidder();

    std::function<void()> onComplete_;
    bool sold_ = false;
    bool closed_ = false;
};

}  // namespace aqar
