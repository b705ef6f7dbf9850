/*
 * Fills the start event for the two kinds of debt, rent on a property or a sum owed to the bank,
 * with the assets sorted cheapest first in both.
 */
#include "game/events/EventData.h"

#include <utility>

#include "game/board/Property.h"
#include "game/fundraising/FundraisingItemComparer.h"

namespace aqar {

OnStartFundraisingEventData::OnStartFundraisingEventData(PlayerBehavior* player,
                                                         std::vector<FundraisingItem> assets,
                                                         Property* property)
    : player(player), renterProperty(property), isOwedToBank(false) {
    // The parameter hides the field of the same name, so this sorts the local list, which is then
    // moved into the field.
    FundraisingItemComparer::Sort(assets);
    this->assets = std::move(assets);
    // A null property makes the debt 0.
    amountOwed = property ? property->rent : 0;
}

OnStartFundraisingEventData::OnStartFundraisingEventData(PlayerBehavior* player,
                                                         std::vector<FundraisingItem> assets,
                                                         std::int32_t amount)
    : player(player), isOwedToBank(true), amountOwed(amount) {
    FundraisingItemComparer::Sort(assets);
    this->assets = std::move(assets);
}

}  // namespace aqar
