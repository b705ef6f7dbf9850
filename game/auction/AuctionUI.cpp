/*
 * Keeps the price and the clock of a running auction. Bids from people's tokens and from
 * HandleComputerPlayers take the same way: over the OnBid channel into OnPlayerBid, which restarts
 * the countdown, moves the price and sends the next prices to the tokens. Update checks the clock
 * before it asks a computer. OnTimeout freezes the result in sold_ and announces it;
 * AuctionManager answers with OnExitAuction, and CloseAuction then runs the completion given to
 * Setup and removes the screen.
 */
#include "game/auction/AuctionUI.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionToken.h"
#include "game/auction/TokenPicture.h"
#include "game/board/DeedFace.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/StackLayout.h"

namespace aqar {

AuctionUI::AuctionUI()
    : onUpdateBidValues(&Channels::OnUpdateBidValues),
      onAuctionTimeout(&Channels::OnAuctionTimeout),
      onBid(&Channels::OnBid) {}

void AuctionUI::Awake() {
    SetupListeners();
    ShowCurrentBid();
}

namespace {
using Slot = ListenerSlot<AuctionUI>;
constexpr Slot kListeners[] = {
    {&Channels::OnBid, "onBidListener", &AuctionUI::onBidListener},
    {&Channels::OnExitAuction, "onExitAuctionListener", &AuctionUI::onExitAuctionListener},
};
}  // namespace

ListenerTable<AuctionUI> AuctionUI::Listeners() {
    return kListeners;
}

void AuctionUI::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "AuctionUI", Listeners());
    Listen(onBidListener, Ch::OnBid,
           [this](C*, OnBidEventData& bid) { OnPlayerBid(bid.bidder, bid.isBigBid); });
    Listen(onExitAuctionListener, Ch::OnExitAuction, [this](C*) { CloseAuction(); });
}

void AuctionUI::Setup(Property* property, PlayerBehavior*,
                      const std::vector<PlayerBehavior*>& bidderList,
                      std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    // The countdown before any bid is measured from here, so Setup has to run as the screen opens.
    openTime = engine::Time::time();
    bidders = bidderList;
    auctionedProperty = property;
    ShowCard();
    for (PlayerBehavior* player : bidders) SetupToken(player);
    // Refreshed after the loop, when the tokens to be laid out are in place.
    if (tokensParent)
        if (auto* layout = tokensParent->GetComponent<StackLayout>()) layout->Refresh();
}

void AuctionUI::ShowCard() {
    if (!auctionedProperty || !cardParent) return;
    if (std::optional<TokenPicture::Look> look =
            TokenPicture::Read(auctionedProperty->card, gameObject())) {
        TokenPicture::Show(cardParent, *look);
        return;
    }
    // A card without a picture of its own gets the deed face the property cards draw.
    ShowDeedCard(*auctionedProperty, *cardParent->gameObject());
}

// A player whose token cannot be made still stays in bidders, so a computer without a token goes
// on bidding.
void AuctionUI::SetupToken(PlayerBehavior* player) {
    if (!player) return;
    const engine::Template& token = FindToken(*player);
    if (!token.valid() || !tokensParent) return;
    engine::GameObject* copy = token.Instantiate(tokensParent);
    if (auto* bidderToken = copy ? copy->GetComponent<AuctionToken>() : nullptr)
        bidderToken->Setup(player);
}

const engine::Template& AuctionUI::FindToken(const PlayerBehavior& player) const {
    switch (player.playerType) {
        case PlayerType::RED:
            return redPlayerToken;
        case PlayerType::PURPLE:
            return purplePlayerToken;
        case PlayerType::GREEN:
            return greenPlayerToken;
        default:
            return bluePlayerToken;
    }
}

void AuctionUI::OnPlayerBid(PlayerBehavior* bidder, bool isBigBid) {
    // After the timeout the announced winner and price must not change, so late bids are dropped.
    if (sold_ || !bidder) return;
    ResetTimer();
    highestBidder = bidder;
    if (isBigBid)
        OnBigBid();
    else
        OnBid();
    // Comes last because it sends the prices that the bid has just set.
    UpdateActiveBidders();
}

void AuctionUI::ResetTimer() {
    isTimerOn = true;
    startTime = engine::Time::time();
}

// Takes the plain price as the current one and derives both next prices from it, so currentBid
// must be set first. From the opening 0, a plain bid gives 1 with 2 and 21 next; a big bid after
// that gives 21 with 22 and 41 next.
void AuctionUI::OnBid() {
    currentBid = bidValue;
    bigBidValue = currentBid + bigBidAdd;
    bidValue = currentBid + bidAdd;
    ShowCurrentBid();
}

void AuctionUI::OnBigBid() {
    currentBid = bigBidValue;
    bigBidValue = currentBid + bigBidAdd;
    bidValue = currentBid + bidAdd;
    ShowCurrentBid();
}

void AuctionUI::ShowCurrentBid() {
    if (currentBidText) currentBidText->text = FixArabicText::Number(currentBid);
}

void AuctionUI::UpdateActiveBidders() {
    auto data = std::make_shared<OnUpdateBidValuesEventData>();
    data->bidValue = bidValue;
    data->bigBidValue = bigBidValue;
    Raise(onUpdateBidValues, this, data);
}

void AuctionUI::Update() {
    if (sold_) return;
    UpdateTimer();
    // UpdateTimer may have ended the auction in this very frame. A computer's bid raised now would
    // be ignored here, yet the tokens would still move the paddle to that bidder.
    if (sold_) return;
    HandleComputerPlayers();
}

void AuctionUI::UpdateTimer() {
    const float now = engine::Time::time();
    const float since = isTimerOn ? startTime : openTime;
    if (now - since > static_cast<float>(timerDuration)) {
        OnTimeout();
        return;
    }
    // The extra second makes the cut-off fraction count as a whole second. With a duration of 5,
    // 2.5 seconds gone gives 3 and 4.5 gives 1, so the count ends at 1 and not at 0.
    const int remaining = static_cast<int>(static_cast<float>(timerDuration + 1) - now + since);
    // Tested only after the timeout check, so an auction without a counter still ends.
    if (!counterText) return;
    engine::Transform& t = counterText->transform();
    if (remaining > timerVisible) {
        // Scaled to nothing rather than switched off; the number appears for the last timerVisible
        // seconds.
        t.SetLocalScale(glm::vec3(0.0f));
        return;
    }
    t.SetLocalScale(glm::vec3(1.0f));
    counterText->text = FixArabicText::Number(remaining);
}

// Goes round the bidders from offset, so the computers take turns. With a person at 0 and
// computers at 1 and 2, the first call picks 1 and sets offset to 2, the next picks 2 and sets it
// to 0. The turn passes on even if the player then declines. An empty list skips the loop, and
// with it the division by zero; no computer gives null.
PlayerBehavior* AuctionUI::NextComputerBidder() {
    const int count = static_cast<int>(bidders.size());
    for (int i = 0; i < count; ++i) {
        const int index = (i + offset) % count;
        PlayerBehavior* player = bidders[static_cast<std::size_t>(index)];
        if (!player || !player->isComputer) continue;
        offset = (index + 1) % count;
        return player;
    }
    return nullptr;
}

void AuctionUI::HandleComputerPlayers() {
    // Each accepted bid moves startTime, so the computers hold back for a moment after it.
    if (!(waitBetweenBids < engine::Time::time() - startTime)) return;
    PlayerBehavior* player = NextComputerBidder();
    if (!player) return;
    const AuctionOption choice = ComputerStrategy::For(player).ChooseAuctionBid(
        player, highestBidder, auctionedProperty, bigBidValue, bidValue, currentBid);
    // Declining leaves the wait as it is, so the next computer can be asked in the next frame.
    if (choice == AuctionOption::NO_BID) return;
    auto data = std::make_shared<OnBidEventData>();
    data->bidder = player;
    data->isBigBid = choice == AuctionOption::BIG_BID;
    // The price is not touched here: the bid comes back through onBidListener as a person's does.
    Raise(onBid, this, data);
    IncreaseWaitTime();
}

void AuctionUI::IncreaseWaitTime() {
    // Each computer bid slows the next: 0.5 seconds, then 0.6, then 0.7. The wait is not reset
    // during the auction, so once it has grown to timerDuration, computers outbidding each other
    // run into the timeout.
    waitBetweenBids += 0.1f;
}

void AuctionUI::OnTimeout() {
    if (sold_) return;
    // Set before the raise, as handlers may react at once and must find the auction over. It is
    // also set when nobody has bid; the event then carries a null bidder and a price of 0.
    sold_ = true;
    isTimerOn = false;
    auto data = std::make_shared<OnAuctionTimeoutEventData>();
    data->highestBidder = highestBidder;
    data->bidValue = currentBid;
    Raise(onAuctionTimeout, this, data);
    if (!counterText) return;
    // Unbid, the deed stays with the bank: nothing to announce.
    counterText->transform().SetLocalScale(glm::vec3(highestBidder ? 1.0f : 0.0f));
    if (highestBidder) counterText->text = "Sold!";
}

void AuctionUI::CloseAuction() {
    if (closed_) return;
    // Set before the completion runs, so a repeated OnExitAuction cannot run it twice.
    closed_ = true;
    // A copy: the completion may replace screens, this one included.
    std::function<void()> complete = onComplete_;
    if (complete) complete();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
