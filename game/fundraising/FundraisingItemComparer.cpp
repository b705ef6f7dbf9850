#include "game/fundraising/FundraisingItemComparer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace aqar {

int FundraisingItemComparer::Compare(const FundraisingItem& x, const FundraisingItem& y) const {
    // In 64 bits: an int difference can wrap and flip the order, which breaks the sort.
    const std::int64_t diff = std::int64_t{x.GetValue()} - y.GetValue();
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(diff, lo, hi));
}

void FundraisingItemComparer::Sort(std::vector<FundraisingItem>& assets) {
    std::sort(assets.begin(), assets.end(), FundraisingItemComparer{});
}

}  // namespace aqar
