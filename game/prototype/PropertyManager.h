#pragma once
// Every deed of the prototype in one list, and the rules that change them: ownership, colour
// groups, upgrades and the transfer at the end of an auction.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/prototype/TwoDProperty.h"
#include "game/prototype/Unit.h"

namespace aqar {

class PropertyManager : public engine::Component {
  public:
    struct UpgradeStep {
        Addon next;
        std::int32_t price;
        std::int32_t rent;
    };

    std::vector<std::shared_ptr<TwoDProperty>> properties;

    // Every deed of that colour is the unit's (true for a colour without deeds).
    bool IsColorOwned(const Unit& unit, Property_Color color) const;
    bool IsPropertyOwnedBy(const Unit& unit, const TwoDProperty& property) const;
    void Upgrade(Unit& unit, TwoDProperty& property);
    void AddProperty(Unit& unit, const std::shared_ptr<TwoDProperty>& property);
    // Only when the unit is the property's owner.
    void RemoveProperty(Unit& unit, TwoDProperty& property);
    // Without a bid (price 0) a returning property goes back to the bank, any other stays.
    void TransferProperty(Unit& seller, Unit* buyer, std::int32_t price,
                          const std::shared_ptr<TwoDProperty>& property, bool isReturning = false);
    std::shared_ptr<TwoDProperty> GetPropertyByName(std::string_view name) const;

    // The next rung up the ladder NONE, GARAGE, LOUNGE, MARKET; nothing at the top.
    static std::optional<UpgradeStep> NextStep(const TwoDProperty& property);

  protected:
    void Awake() override;
};

}  // namespace aqar
