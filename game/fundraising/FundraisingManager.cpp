/*
 * Waits for a confirmation event and then turns it into mortgaged deeds and balance changes. Setup
 * stores who owes how much; for rent it also asks by event for the deed's owner, and the reply
 * fills renter through a handler attached in Awake. OnConfirm reads all of that state, so it has
 * to be in place before the debtor confirms.
 */
#include "game/fundraising/FundraisingManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

FundraisingManager::FundraisingManager()
    : onRequestPlayerByName(&Channels::OnRequestPlayerByName) {}

namespace {
using Slot = ListenerSlot<FundraisingManager>;
constexpr Slot kListeners[] = {
    {&Channels::OnFundraisingConfirmed, "onFundraisingConfirmedListener",
     &FundraisingManager::onFundraisingConfirmedListener},
    {&Channels::OnGetPlayerByName, "onGetPlayerByNameListener",
     &FundraisingManager::onGetPlayerByNameListener},
};
}  // namespace

ListenerTable<FundraisingManager> FundraisingManager::Listeners() {
    return kListeners;
}

void FundraisingManager::Awake() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "FundraisingManager", Listeners());
    Listen(onFundraisingConfirmedListener, Ch::OnFundraisingConfirmed,
           [this](C*, OnFundraisingConfirmedEventData& r) {
               OnConfirm(r.raisedAmount, r.releasedAssests);
           });
    // OnConfirm never touches renter for a debt to the bank, so no reply is needed when the flag
    // is already set here.
    if (isOwedToBank) return;
    Listen(onGetPlayerByNameListener, Ch::OnGetPlayerByName,
           [this](C*, PlayerBehavior*& found) { renter = found; });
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
    // Only the owner's name is known here. Without a property the debt is 0 and nobody is looked
    // up.
    if (property) Raise(onRequestPlayerByName, this, property->owner);
    isOwedToBank = false;
}

void FundraisingManager::OnConfirm(int raisedMoney,
                                   const std::vector<FundraisingItem>& releasedAssets) {
    // One debt, paid once: a second confirmation before the removal takes effect is ignored.
    if (settled_) return;
    // Set before the loop, so a confirmation raised from within MortgageAndNotify stops at the
    // check too.
    settled_ = true;
    engine::Log::Info("number of released assets: " + std::to_string(releasedAssets.size()));
    for (const FundraisingItem& item : releasedAssets) {
        if (!item.property) continue;
        engine::Log::Info("releasing Asset: " + item.property->propertyName);
        item.property->MortgageAndNotify();
    }
    // Raised 500 against 320 owed gives the debtor 180 and the renter 320; raised 200 would pass
    // the debtor -120. The raised sum comes from the event and is not recomputed from the list.
    if (player) player->IncreaseBalance(raisedMoney - amountOwed);
    if (!isOwedToBank && renter) renter->IncreaseBalance(amountOwed);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
