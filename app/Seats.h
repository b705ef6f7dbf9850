#pragma once
// Seats from the command line: a word of 2 to 4 letters, H for a person and C for a computer,
// handed to the board scene the way the set-up menu does it.

#include <optional>
#include <string_view>
#include <vector>

namespace aqar {

// true = computer seat; empty optional for anything but 2 to 4 of H/C (either case).
std::optional<std::vector<bool>> ParseSeats(std::string_view word);
// Leaves a GameController with these seats that survives the next scene load.
void HandOverSeats(const std::vector<bool>& seats);

}  // namespace aqar
