/*
 * Works out what a deed costs or earns from its addon rung and mortgage state, and moves that
 * state along the ladder or back to the start. The plain setters change fields only. The two
 * notifying methods change nothing here: they raise OnModifyProperty with this deed as the sender,
 * and the square that holds the deed makes the change. Amounts follow the present state, so a
 * mortgage or downgrade price has to be read before the rung is cleared.
 */
#include "game/board/Property.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

std::int32_t Property::GetRentAmount() const {
    // The mortgage is tested before the rung, so it overrides the addon. Integer division drops
    // the remainder: a rent of 50 gives 12.
    if (isMortgaged) return rent / 4;
    switch (addon) {
        case Addon::GARAGE:
            return garageRent;
        case Addon::LOUNGE:
            return loungeRent;
        case Addon::MARKET:
            return marketRent;
        default:
            return rent;
    }
}

std::int32_t Property::GetUpgradePrice() const {
    switch (addon) {
        case Addon::NONE:
            return garagePrice;
        case Addon::GARAGE:
            // Prices are cumulative, so a step costs the difference: garage 100 and lounge 250
            // make this step 150.
            return loungePrice - garagePrice;
        // MARKET lands here too and still gets the last step's price, so the result does not tell
        // that the ladder is finished.
        default:
            return marketPrice - loungePrice;
    }
}

bool Property::IsFullyUpgraded() const {
    return addon == Addon::MARKET;
}

void Property::Upgrade() {
    switch (addon) {
        case Addon::NONE:
            addon = Addon::GARAGE;
            break;
        case Addon::GARAGE:
            addon = Addon::LOUNGE;
            break;
        default:
            addon = Addon::MARKET;
            break;
    }
}

void Property::DowngradeToNone() {
    addon = Addon::NONE;
}

std::int32_t Property::GetDowngradePrice() const {
    switch (addon) {
        case Addon::GARAGE:
        case Addon::MARKET:  // the top rung refunds half the garage price, by the rules
            return garagePrice / 2;
        case Addon::LOUNGE:
            return loungePrice / 2;
        default:
            return 0;
    }
}

void Property::Mortgage() {
    isMortgaged = true;
}

void Property::Demortgage() {
    isMortgaged = false;
}

std::int32_t Property::GetMortgagePrice() const {
    // A LOUNGE deed with a lounge price of 200 and a mortgage of 50 gives 100 + 50 = 150.
    return GetDowngradePrice() + mortgage;
}

std::int32_t Property::GetDemortgagePrice() const {
    // Single precision on purpose: 55 must cost 61 and 45 must cost 50.
    const float m = static_cast<float>(mortgage);
    // For 50 the float product rounds to exactly 5, so the ceiling stays at 55.
    const float cost = std::ceil(m + m * 0.1f);
    // A cast of a float beyond int32 is undefined; saturate instead.
    if (cost >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
    if (cost <= -2147483520.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cost);
}

glm::vec4 Property::GetPropertyColor() const {
    return PropertyColorToColor(propertyColor);
}

glm::vec4 Property::PropertyColorToColor(Property_Color pColor) {
    return aqar::PropertyColorToColor(pColor);
}

void Property::ChangeOwner(const PlayerBehavior* player) {
    if (!player) return;
    isOwned = true;
    owner = player->playerName;
}

void Property::ChangeOwnerAndNotify(PlayerBehavior* newOwner) {
    if (!OnModifyProperty) return;
    auto d = std::make_shared<OnModifyPropertyEventData>();
    d->PropertyModification = PropertyModification::CHANGE_OWNER;
    d->player = newOwner;
    // The square compares the sender with its own deed pointer, so the sender must be this object.
    OnModifyProperty->Raise(this, d);
}

void Property::MortgageAndNotify() {
    auto d = std::make_shared<OnModifyPropertyEventData>();
    d->PropertyModification = PropertyModification::MORTGAGE;
    engine::Log::Info("Sent modify request" + propertyName);
    Raise(OnModifyProperty, this, d);
}

void Property::CleanUp() {
    owner.clear();
    isOwned = false;
    addon = Addon::NONE;
    isMortgaged = false;
}

}  // namespace aqar
