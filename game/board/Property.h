#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/board/Addon.h"
#include "game/board/PropertyColor.h"
#include "game/events/Channel.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"

namespace aqar {

struct OnModifyPropertyEventData;
class PlayerBehavior;

// The deed of an ownable square: fixed content plus ownership state, and every amount charged
// or paid for it. Validates nothing; callers check money, ownership and rungs first.
class Property : public engine::Component {
  public:
    // Channels default to the ones of the same name.
    const Channel<OnModifyPropertyEventData>* OnModifyProperty =
        &Channels::OnModifyProperty;  // requests to the square that shows this deed
    std::string propertyName;
    bool isOwned = false;
    std::string owner;  // owner's playerName, "" while unowned
    Addon addon = Addon::NONE;
    Property_Color propertyColor = Property_Color::NONE;
    engine::Template card;  // card picture, copied by the card screens
    bool isMortgaged = false;
    std::int32_t price = 0;
    std::int32_t mortgage = 0;
    std::int32_t rent = 0;
    std::int32_t garageRent = 0;
    std::int32_t loungeRent = 0;
    std::int32_t marketRent = 0;
    std::int32_t garagePrice = 0;  // cumulative totals from NONE
    std::int32_t loungePrice = 0;
    std::int32_t marketPrice = 0;

    std::int32_t GetRentAmount() const;
    std::int32_t GetUpgradePrice() const;
    bool IsFullyUpgraded() const;
    void Upgrade();
    void DowngradeToNone();
    std::int32_t GetDowngradePrice() const;
    void Mortgage();
    void Demortgage();
    std::int32_t GetMortgagePrice() const;
    std::int32_t GetDemortgagePrice() const;
    glm::vec4 GetPropertyColor() const;
    static glm::vec4 PropertyColorToColor(Property_Color pColor);

    // Records the owner on the deed only; the square's marker does not follow.
    void ChangeOwner(const PlayerBehavior* player);
    // Ask the showing square to transfer or mortgage, so the board's visuals follow.
    void ChangeOwnerAndNotify(PlayerBehavior* newOwner);
    void MortgageAndNotify();
    // Back to the bank's state: unowned, NONE, not mortgaged.
    void CleanUp();
};

}  // namespace aqar
