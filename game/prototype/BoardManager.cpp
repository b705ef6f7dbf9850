/*
 * Looks up squares by number or by club type, and empties the first club's member list on waking.
 */
#include "game/prototype/BoardManager.h"

namespace aqar {

void BoardManager::Awake() {
    if (BoardSquare* club = FirstClub()) club->clubMembers.clear();
}

BoardSquare* BoardManager::SquareAt(int number) const {
    if (number < 0 || number >= static_cast<int>(squares.size())) return nullptr;
    return squares[static_cast<std::size_t>(number)];
}

BoardSquare* BoardManager::FirstClub() const {
    // Null entries are skipped, and board order decides which club counts if there are several.
    for (BoardSquare* s : squares)
        if (s && s->sqaureType == SqaureType::CLUB) return s;
    return nullptr;
}

void BoardManager::RemoveClubMembership(const Unit& unit) {
    if (BoardSquare* club = FirstClub()) club->RemoveMember(unit);
}

}  // namespace aqar
