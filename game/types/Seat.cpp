/*
 * Looks seats up in a constant table by comparing types, not by index, so row order does not
 * affect the lookup.
 */
#include "game/types/Seat.h"

namespace aqar {

namespace {
constexpr Seat kSeats[] = {
    {PlayerType::RED, "الأحمر", {0.85f, 0.16f, 0.16f, 1.0f}},
    {PlayerType::PURPLE, "البنفسجي", {0.56f, 0.22f, 0.78f, 1.0f}},
    {PlayerType::GREEN, "الأخضر", {0.16f, 0.66f, 0.26f, 1.0f}},
    {PlayerType::BLUE, "الأزرق", {0.16f, 0.42f, 0.92f, 1.0f}},
};
}  // namespace

const Seat& SeatOf(PlayerType type) {
    for (const Seat& s : kSeats)
        if (s.type == type) return s;
    // SeatName goes through here too, so an unmatched type yields the red seat's name.
    return kSeats[0];
}

const char* SeatName(PlayerType type) {
    return SeatOf(type).name;
}

}  // namespace aqar
