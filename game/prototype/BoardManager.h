#pragma once
// The prototype board: its squares in board order, and the club's membership list.

#include <vector>

#include "engine/core/Component.h"
#include "game/prototype/BoardSquare.h"

namespace aqar {

class BoardManager : public engine::Component {
  public:
    std::vector<BoardSquare*> squares;

    // Null for a number off the board.
    BoardSquare* SquareAt(int number) const;
    BoardSquare* FirstClub() const;
    void RemoveClubMembership(const Unit& unit);

  protected:
    void Awake() override;
};

}  // namespace aqar
