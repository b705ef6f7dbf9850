#include "game/fundraising/FundraisingManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

FundraisingManager::FundraisingManager()
    : onRequestPlayerByName(&GameEvent::Get(Channels::OnRequestPlayerByName)) {}

void FundraisingManager::Awake() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    if (!listeners.empty()) {
        onFundraisingConfirmedListener = listeners[0];
        onFundraisingConfirmedListener->response.AddListener(
            [this](engine::Component*, const Payload& data) {
                if (auto* r = data.As<OnFundraisingConfirmedEventData>())
                    OnConfirm(r->raisedAmount, r->releasedAssests);
            });
    }
    if (listeners.size() > 1 && !isOwedToBank) {
        onGetPlayerByNameListener = listeners[1];
        onGetPlayerByNameListener->response.AddListener(
            [this](engine::Component*, const Payload& data) {
                renter = data.ValueOr<PlayerBehavior*>(nullptr);
            });
    }
}

void FundraisingManager::Setup(PlayerBehavior* debtor, std::vector<FundraisingItem> items,
                               int amount) {
    player = debtor;
    assets = std::move(items);
    amountOwed = amount;
    isOwedToBank = true;
}

void FundraisingManager::Setup(PlayerBehavior* debtor, std::vector<FundraisingItem> items,
                               Property* property) {
    player = debtor;
    assets = std::move(items);
    renterProperty = property;
    amountOwed = property ? property->rent : 0;
    if (onRequestPlayerByName && property)
        onRequestPlayerByName->Raise(this, Payload::Of<std::string>(property->owner));
    isOwedToBank = false;
}

void FundraisingManager::OnConfirm(int raisedMoney,
                                   const std::vector<FundraisingItem>& releasedAssets) {
    // One debt, paid once: a second confirmation before the removal takes effect is ignored.
    if (settled_) return;
    settled_ = true;
    engine::Log::Info("number of released assets: " + std::to_string(releasedAssets.size()));
    for (const FundraisingItem& item : releasedAssets) {
        if (!item.property) continue;
        engine::Log::Info("releasing Asset: " + item.property->propertyName);
        item.property->MortgageAndNotify();
    }
    if (player) player->IncreaseBalance(raisedMoney - amountOwed);
    if (!isOwedToBank && renter) renter->IncreaseBalance(amountOwed);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
