#pragma once
// The one test of a payment that may be refused: it goes through only while the amount stays
// strictly below the balance, so a player never pays down to nothing by choice.

namespace aqar {

constexpr bool CanAfford(int balance, int amount) {
    return amount < balance;
}

// The largest amount that CanAfford lets through.
constexpr int LargestAffordable(int balance) {
    return balance - 1;
}

}  // namespace aqar
