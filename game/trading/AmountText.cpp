/*
 * Writes a money amount with up to seven significant digits, without trailing zeros.
 */
#include "game/trading/AmountText.h"

#include <cstdio>

namespace aqar {

std::string AmountText::Format(float amount) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(amount));
    return buffer;
}

}  // namespace aqar
