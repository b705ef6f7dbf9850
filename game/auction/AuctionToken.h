#pragma once
// One bidder on the auction screen: picture, name, balance, the two bid buttons and the paddle
// shown while this bidder holds the highest bid. A button goes off for good once its price
// reaches the balance, so nobody can bid more than they can pay. A computer's token shows no
// buttons and takes no press: it bids only by its own decisions.

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

struct OnBidEventData;
class GameEventListener;
class PlayerBehavior;

class AuctionToken : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<AuctionToken> Listeners();
    AuctionToken();

    PlayerBehavior* player = nullptr;
    bool isPaddleUp = false;
    engine::GameObject* paddleParent = nullptr;
    engine::Template paddle;
    engine::Text* balanceText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* tokenImage = nullptr;
    engine::Button* bigBidButton = nullptr;
    engine::Button* bidButton = nullptr;
    engine::Text* bidCaption = nullptr;  // over the two buttons; a computer's says so
    engine::Image* background = nullptr;
    int bigBidValue = 20;
    int bidValue = 1;
    const Channel<OnBidEventData>* onBid = nullptr;
    GameEventListener* onBidListener = nullptr;
    GameEventListener* onUpdateBidValues = nullptr;

    void Setup(PlayerBehavior* bidder);
    void OnBid();
    void OnBigBid();
    void ShowPaddle();
    void HidePaddle();
    // Prices the next plain and big bid would set; not stored.
    void UpdateBidValues(int nextBigBid, int nextBid);
    void DeactivateToken();
    void DeactivateBigBid();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SetupListeners();
    void RaiseBid(bool isBigBid);
    void HideBidding();
};

}  // namespace aqar
