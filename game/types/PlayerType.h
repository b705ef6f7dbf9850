#pragma once

#include <cstdint>

namespace aqar {

// Seat colour of a token; seat i is built from template i, so the value is also the seat order.
enum class PlayerType : std::int32_t {
    RED = 0,
    PURPLE = 1,
    GREEN = 2,
    BLUE = 3,
};

// The seat's word in the names of its objects: "Red" for RED, so its token is "RedPlayer", its
// panel "RedHud" and its bidder "AuctionTokenRed". Out-of-range values read as the last seat.
inline const char* SeatWord(PlayerType type) {
    constexpr const char* kWords[] = {"Red", "Purple", "Green", "Blue"};
    const auto i = static_cast<std::int32_t>(type);
    return kWords[i >= 0 && i < 4 ? i : 3];
}

}  // namespace aqar
