#pragma once
// Between a running game and its save: takes the save as a turn opens, and puts a checked save
// back in place while the seats are built, before the first turn opens.

#include <vector>

#include "game/save/SaveGame.h"

namespace aqar {

class Board;
class PlayerBehavior;
class Players;

class SaveState {
  public:
    // The squares that carry a deed, in board order: the deeds a save lists.
    static std::vector<int> DeedSquares(const Board& board);
    // The game as currentPlayer's turn opens. Leaves content, seed, dice, turn and speed to
    // the caller.
    // tokens: every seat's token by seat index as the game was built, so lists that still name a
    // player gone bankrupt (the club keeps its members) are read without touching the token.
    static SaveGame Capture(const Players& players,
                            const std::vector<const PlayerBehavior*>& tokens);
    // Seats, squares, prison, skips, club, deeds and the generator; the save must have been
    // read against this board and these seats. False, changing nothing, when the seats built
    // do not match the save's.
    static bool Apply(const SaveGame& save, Players& players);
};

}  // namespace aqar
