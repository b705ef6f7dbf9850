#pragma once

#include <cstdint>

namespace aqar {

// Type of a board square; decides the landing rule. Ownable: PROPERTY and GAS_STATION.
enum class SquareType : std::int32_t {
    PROPERTY = 0,
    LUCK = 1,
    COURT = 2,
    GAS_STATION = 3,
    CLUB = 4,
    PRISON = 5,
    BUS = 6,
    START = 7,
};

// Tokens turn on corners.
constexpr bool IsCornerType(SquareType t) {
    return t == SquareType::CLUB || t == SquareType::PRISON || t == SquareType::BUS ||
           t == SquareType::START;
}

// Big squares take the long width along their side of the board.
constexpr bool IsBigType(SquareType t) {
    return IsCornerType(t) || t == SquareType::LUCK;
}

}  // namespace aqar
