/*
 * Names the kinds of square on the prototype board and gives each a spelling as text, so content
 * code can turn a name into a value and back.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/content/ContentNames.h"

namespace aqar {

// Kind of a prototype square; only BUS and CLUB have rules of their own.
enum class SqaureType : std::int32_t {
    PROPERTY = 0,
    LUCK_CARD = 1,
    COURT_CARD = 2,
    JAIL = 3,
    BUS = 4,
    GAS_STATION = 5,
    CLUB = 6,
    START = 7,
};

template <>
struct EnumNames<SqaureType> {
    static constexpr std::string_view typeName = "SqaureType";
    // The array size is written out, so a new kind needs its own entry here and a larger count.
    static constexpr std::array<std::pair<std::string_view, SqaureType>, 8> values{{
        {"PROPERTY", SqaureType::PROPERTY},
        {"LUCK_CARD", SqaureType::LUCK_CARD},
        {"COURT_CARD", SqaureType::COURT_CARD},
        {"JAIL", SqaureType::JAIL},
        {"BUS", SqaureType::BUS},
        {"GAS_STATION", SqaureType::GAS_STATION},
        {"CLUB", SqaureType::CLUB},
        {"START", SqaureType::START},
    }};
};

}  // namespace aqar
