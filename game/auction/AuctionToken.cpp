/*
 * Turns presses on one bidder's buttons into bid events and lets the events that come back decide
 * the paddle and the buttons. A press only raises OnBid; the listener on that channel then shows
 * or hides the paddle, and the next prices arrive on OnUpdateBidValues. Setup has to supply the
 * player first, as presses, price updates and Update do nothing without one. The code here only
 * switches interactable off, so a button that has gone off stays off.
 */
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
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

AuctionToken::AuctionToken() : onBid(&Channels::OnBid) {}

void AuctionToken::Awake() {
    SetupListeners();
}

namespace {
using Slot = ListenerSlot<AuctionToken>;
constexpr Slot kListeners[] = {
    {&Channels::OnBid, "onBidListener", &AuctionToken::onBidListener},
    {&Channels::OnUpdateBidValues, "onUpdateBidValues", &AuctionToken::onUpdateBidValues},
};
}  // namespace

ListenerTable<AuctionToken> AuctionToken::Listeners() {
    return kListeners;
}

void AuctionToken::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "AuctionToken", Listeners());
    Listen(onBidListener, Ch::OnBid, [this](C*, OnBidEventData& bid) {
        // An unset player must not match a null bidder, hence the first test.
        if (player && bid.bidder == player)
            ShowPaddle();
        else if (isPaddleUp)
            HidePaddle();
    });
    Listen(onUpdateBidValues, Ch::OnUpdateBidValues, [this](C*, OnUpdateBidValuesEventData& v) {
        UpdateBidValues(v.bigBidValue, v.bidValue);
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

// Tests the token's own fields, 20 and 1 unless set otherwise, so a balance too small for the
// opening prices shuts buttons before the first bid. Later prices are handled by UpdateBidValues.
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
    // Computers are kept out here because AuctionUI::HandleComputerPlayers raises their bids.
    if (!player || player->isComputer || !onBid) return;
    auto data = std::make_shared<OnBidEventData>();
    data->bidder = player;
    data->isBigBid = isBigBid;
    onBid->Raise(this, data);
}

void AuctionToken::ShowPaddle() {
    // A bidder who raises their own bid keeps the one paddle instead of getting a second.
    if (isPaddleUp) return;
    if (paddleParent && paddle.valid()) paddle.Instantiate(paddleParent);
    isPaddleUp = true;
}

void AuctionToken::HidePaddle() {
    // Cleared even without a parent, so the flag follows the bidding and not the picture.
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
    // The plain price is the lower one, so failing it shuts both buttons. With next prices 2 and
    // 21, a balance of 15 keeps the plain button and loses the big one.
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
