#pragma once
// How the trace writes what travels on a raise: components as references, and each payload by
// the type its channel declares, records with every field under its own name.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/Payload.h"

namespace aqar {
class PlayerBehavior;
class Property;
}  // namespace aqar

namespace aqar::trace {

using json = nlohmann::ordered_json;

// A component as a sender or as a reference inside a record; null for none.
json Ref(const engine::Component* component);

json Describe(std::int32_t value);
json Describe(bool value);
json Describe(const std::string& text);
json Describe(PlayerBehavior* player);
json Describe(std::vector<Property*>* deeds);
json Describe(const SetupPlayersEventData& r);
json Describe(const OnEndTurnEventData& r);
json Describe(const DiceRolledEventData& r);
json Describe(const PlayerLandedEventData& r);
json Describe(const OnDrawChanceCardEventData& r);
json Describe(const LandedOnUnclaimedEventData& r);
json Describe(const ClaimedPropertyEventData& r);
json Describe(const OnStartFundraisingEventData& r);
json Describe(const OnBankruptcyEventData& r);
json Describe(const OnForceReduceBalanceEventData& r);
json Describe(const OnFundraisingConfirmedEventData& r);
json Describe(const OnBuyEventData& r);
json Describe(const OnPropertyOwnedEventData& r);
json Describe(const OnUpgradeEventData& r);
json Describe(const OnMortgageEventData& r);
json Describe(const OnDemortgageEventData& r);
json Describe(const OnModifyPropertyEventData& r);
json Describe(const OnTouchedEventData& r);
json Describe(const OnAuctionClickedEventData& r);
json Describe(const OnEnterAuctionEventData& r);
json Describe(const OnBidEventData& r);
json Describe(const OnUpdateBidValuesEventData& r);
json Describe(const OnAuctionTimeoutEventData& r);
json Describe(const OnEnterTradeEventData& r);
json Describe(const OnStartTradingEventData& r);
json Describe(const OnMakeOfferValidatedEventData& r);
json Describe(const OnMakeTradeEventData& r);
json Describe(const OnTradeMoneyChangedEventData& r);

// The payload of a raise on channel: null when empty, the declared type's description, or
// {"unknown": true} for a payload the channel does not declare.
json Data(const GameEvent& channel, const Payload& data);

}  // namespace aqar::trace
