#pragma once
// Seats from the command line: a word of 2 to 4 letters, H for a person, C for a standard
// computer and S for a strong one, handed to the board scene the way the set-up menu does it.

#include <optional>
#include <string_view>
#include <vector>

#include "game/types/ComputerLevel.h"

namespace aqar {

// true = computer seat; empty optional for anything but 2 to 4 of H/C/S (either case).
std::optional<std::vector<bool>> ParseSeats(std::string_view word);
// The strategy of each seat of a word ParseSeats takes: STRONG for S, else STANDARD.
std::vector<ComputerLevel> ParseSeatLevels(std::string_view word);
// Leaves a GameController with these seats that survives the next scene load.
void HandOverSeats(const std::vector<bool>& seats, const std::vector<ComputerLevel>& levels = {});

}  // namespace aqar
