#pragma once
// One releasable asset: a deed with what selling its addons back and mortgaging it would
// raise, taken when the item is made.

#include <cstdint>
#include <vector>

namespace aqar {

class Property;

class FundraisingItem {
  public:
    FundraisingItem() = default;
    // Reads the deed's downgrade price and mortgage now; a null deed yields zero values.
    explicit FundraisingItem(Property* property);
    FundraisingItem(Property* property, std::int32_t downgrade, std::int32_t mortgage)
        : property(property), downgradeValue(downgrade), mortgageValue(mortgage) {}

    Property* property = nullptr;
    std::int32_t downgradeValue = 0;
    std::int32_t mortgageValue = 0;

    // downgradeValue + mortgageValue, saturated at the int32 limits.
    std::int32_t GetValue() const;
    // Sum of the values of a list (0 when empty), saturated at the int32 limits.
    static std::int32_t GetTotalValue(const std::vector<FundraisingItem>& assets);
};

}  // namespace aqar
