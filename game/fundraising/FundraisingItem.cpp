/*
 * Takes a deed's two release amounts once, at construction, and adds them up in 64 bits, narrowing
 * to 32 only in the result.
 */
#include "game/fundraising/FundraisingItem.h"

#include <algorithm>
#include <limits>

#include "game/board/Property.h"

namespace aqar {

namespace {

std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

FundraisingItem::FundraisingItem(Property* p) : property(p) {
    if (!p) return;
    downgradeValue = p->GetDowngradePrice();
    mortgageValue = p->mortgage;
}

std::int32_t FundraisingItem::GetValue() const {
    // A wrapped sum would rank a rich asset as the cheapest.
    return Saturate(std::int64_t{downgradeValue} + mortgageValue);
}

std::int32_t FundraisingItem::GetTotalValue(const std::vector<FundraisingItem>& assets) {
    std::int64_t total = 0;
    // Adds the raw fields, not GetValue, so clamping happens once: items of 2147483647 + 10 and
    // -20 + 0 total 2147483637, while clamping each first would lose the 10.
    for (const FundraisingItem& item : assets)
        total += std::int64_t{item.downgradeValue} + item.mortgageValue;
    return Saturate(total);
}

}  // namespace aqar
