/*
 * Formats floats with std::to_chars, whatever the locale.
 */
#include "game/board/FloatText.h"

#include <charconv>

namespace aqar {

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // No terminator is written; result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace aqar
