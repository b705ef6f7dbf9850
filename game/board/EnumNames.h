#pragma once
// The names of the rules' enumerations as the code spells them: one table per enumeration, read
// by the content files, the report and the trace alike. Specialise EnumNames for a new one.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/board/Addon.h"
#include "game/board/PropertyColor.h"
#include "game/board/SquareType.h"
#include "game/types/CardEnums.h"

namespace aqar {

template <typename E>
struct EnumNames;

template <>
struct EnumNames<SquareType> {
    static constexpr std::string_view typeName = "SquareType";
    static constexpr std::array<std::pair<std::string_view, SquareType>, 8> values{{
        {"PROPERTY", SquareType::PROPERTY},
        {"LUCK", SquareType::LUCK},
        {"COURT", SquareType::COURT},
        {"GAS_STATION", SquareType::GAS_STATION},
        {"CLUB", SquareType::CLUB},
        {"PRISON", SquareType::PRISON},
        {"BUS", SquareType::BUS},
        {"START", SquareType::START},
    }};
};

template <>
struct EnumNames<Property_Color> {
    static constexpr std::string_view typeName = "Property_Color";
    static constexpr std::array<std::pair<std::string_view, Property_Color>, 10> values{{
        {"VIOLET", Property_Color::VIOLET},
        {"GREEN", Property_Color::GREEN},
        {"RED", Property_Color::RED},
        {"ORANGE", Property_Color::ORANGE},
        {"PINK", Property_Color::PINK},
        {"CYAN", Property_Color::CYAN},
        {"BROWN", Property_Color::BROWN},
        {"WHITE", Property_Color::WHITE},
        {"BLUE", Property_Color::BLUE},
        {"NONE", Property_Color::NONE},
    }};
};

template <>
struct EnumNames<Addon> {
    static constexpr std::string_view typeName = "Addon";
    // In the order of the ladder, which is not the order of the values.
    static constexpr std::array<std::pair<std::string_view, Addon>, 4> values{{
        {"NONE", Addon::NONE},
        {"GARAGE", Addon::GARAGE},
        {"LOUNGE", Addon::LOUNGE},
        {"MARKET", Addon::MARKET},
    }};
};

template <>
struct EnumNames<Card_Action> {
    static constexpr std::string_view typeName = "Card_Action";
    static constexpr std::array<std::pair<std::string_view, Card_Action>, 5> values{{
        {"TELLEPORT", Card_Action::TELLEPORT},
        {"CHANGE_BALANCE", Card_Action::CHANGE_BALANCE},
        {"SKIP_TURN", Card_Action::SKIP_TURN},
        {"JAIL", Card_Action::JAIL},
        {"JAIL_CARD", Card_Action::JAIL_CARD},
    }};
};

template <>
struct EnumNames<Chance_Card_type> {
    static constexpr std::string_view typeName = "Chance_Card_type";
    static constexpr std::array<std::pair<std::string_view, Chance_Card_type>, 2> values{{
        {"COURT", Chance_Card_type::COURT},
        {"LUCK", Chance_Card_type::LUCK},
    }};
};

// Exact, case-sensitive match; nothing for an unknown name.
template <typename E>
std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& [text, value] : EnumNames<E>::values) {
        if (text == name) return value;
    }
    return std::nullopt;
}

// The name of a value; its number for a value outside the enumeration.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [text, v] : EnumNames<E>::values) {
        if (v == value) return std::string(text);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace aqar
