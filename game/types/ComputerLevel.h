#pragma once

#include <cstdint>

namespace aqar {

// Which strategy plays a computer seat: the cautious standard one or the strong one.
enum class ComputerLevel : std::int32_t { STANDARD = 0, STRONG = 1 };

}  // namespace aqar
