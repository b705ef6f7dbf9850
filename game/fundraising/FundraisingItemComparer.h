#pragma once
// Orders assets by value, cheapest first. Compare's sign is always that of the true
// difference of the values, even where that difference does not fit an int.

#include <vector>

#include "game/fundraising/FundraisingItem.h"

namespace aqar {

class FundraisingItemComparer {
  public:
    // Negative when x is worth less than y, zero when equal, positive when more.
    int Compare(const FundraisingItem& x, const FundraisingItem& y) const;
    // Strict "less" for std::sort.
    bool operator()(const FundraisingItem& x, const FundraisingItem& y) const {
        return Compare(x, y) < 0;
    }
    // Sorts in place, ascending by value; equal items in no particular order.
    static void Sort(std::vector<FundraisingItem>& assets);
};

}  // namespace aqar
