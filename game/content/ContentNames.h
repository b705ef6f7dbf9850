#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board/EnumNames.h"

namespace aqar {

// Content files name enumeration values exactly as the code spells them.
template <typename E>
std::optional<E> ParseContentName(std::string_view name) {
    return ParseEnumName<E>(name);
}

template <typename E>
std::string ContentName(E value) {
    return EnumName(value);
}

}  // namespace aqar
