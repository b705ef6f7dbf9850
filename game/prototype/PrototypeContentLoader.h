#pragma once
// Reads and checks the prototype's content file. Every problem throws one ContentError naming
// the file, the entry and what is wrong; nothing is returned half-read.

#include <string>
#include <string_view>

#include "game/prototype/PrototypeContent.h"

namespace aqar {

class PrototypeContentLoader {
  public:
    static constexpr const char* kFile = "prototype/board.json";
    // Ranges that keep every sum of balances, rents and positions inside 32 bits.
    static constexpr std::int32_t kMaxAmount = 1000000;
    static constexpr std::int32_t kMaxCoordinate = 1000;
    static constexpr std::size_t kMaxNameBytes = 64;

    static PrototypeContent Parse(std::string_view text, const std::string& file = kFile);
    // The copy compiled into the program.
    static PrototypeContent LoadEmbedded();
};

}  // namespace aqar
