#include "game/auction/AuctionToken.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/auction/TokenPicture.h"
#include "game/board/Payment.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

AuctionToken::AuctionToken() : onBid(&GameEvent::Get(Channels::OnBid)) {}

void AuctionToken::Awake() {
    SetupListeners();
}

void AuctionToken::SetupListeners() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    if (listeners.size() > 0) onBidListener = listeners[0];
    if (listeners.size() > 1) onUpdateBidValues = listeners[1];
    if (onBidListener)
        onBidListener->response.AddListener([this](engine::Component*, const Payload& data) {
            const auto* bid = data.As<OnBidEventData>();
            if (!bid) return;
            if (player && bid->bidder == player)
                ShowPaddle();
            else if (isPaddleUp)
                HidePaddle();
        });
    if (onUpdateBidValues)
        onUpdateBidValues->response.AddListener([this](engine::Component*, const Payload& data) {
            if (const auto* values = data.As<OnUpdateBidValuesEventData>())
                UpdateBidValues(values->bigBidValue, values->bidValue);
        });
}

void AuctionToken::Setup(PlayerBehavior* bidder) {
    player = bidder;
    if (!player) return;
    TokenPicture::Show(tokenImage, TokenPicture::Of(*player, gameObject()));
    // The colour alone does not tell people who is bidding.
    if (nameText) nameText->text = FixArabicText::Shape(player->playerName);
    // Written once: the balance does not change while the auction runs.
    if (balanceText) balanceText->text = FixArabicText::Number(player->balance);
    // A computer bids by its own decisions only; its buttons are not for people to press.
    if (player->isComputer) HideBidding();
}

void AuctionToken::HideBidding() {
    DeactivateToken();
    for (engine::Button* button : {bidButton, bigBidButton})
        if (button) button->gameObject()->SetActive(false);
    // Says why there are no buttons.
    if (bidCaption) bidCaption->text = FixArabicText::Shape("حاسوب");
}

void AuctionToken::Update() {
    if (!player) return;
    if (!CanAfford(player->balance, bigBidValue) && bigBidButton)
        bigBidButton->interactable = false;
    if (!CanAfford(player->balance, bidValue) && bidButton) bidButton->interactable = false;
}

void AuctionToken::OnBid() {
    RaiseBid(false);
}

void AuctionToken::OnBigBid() {
    RaiseBid(true);
}

void AuctionToken::RaiseBid(bool isBigBid) {
    if (!player || player->isComputer || !onBid) return;
    auto data = std::make_shared<OnBidEventData>();
    data->bidder = player;
    data->isBigBid = isBigBid;
    onBid->Raise(this, Payload::Share(data));
}

void AuctionToken::ShowPaddle() {
    if (isPaddleUp) return;
    if (paddleParent && paddle.valid()) paddle.Instantiate(paddleParent);
    isPaddleUp = true;
}

void AuctionToken::HidePaddle() {
    isPaddleUp = false;
    if (!paddleParent) return;
    // The first paddle not already on its way out, so a quick show-hide-show leaves one.
    for (const auto& child : paddleParent->Children()) {
        if (child->isDestroyed()) continue;
        engine::GameObject::Destroy(child.get());
        return;
    }
}

void AuctionToken::UpdateBidValues(int nextBigBid, int nextBid) {
    if (!player) return;
    if (!CanAfford(player->balance, nextBid))
        DeactivateToken();
    else if (!CanAfford(player->balance, nextBigBid))
        DeactivateBigBid();
}

void AuctionToken::DeactivateToken() {
    if (bidButton) bidButton->interactable = false;
    DeactivateBigBid();
}

void AuctionToken::DeactivateBigBid() {
    if (bigBidButton) bigBidButton->interactable = false;
}

}  // namespace aqar
