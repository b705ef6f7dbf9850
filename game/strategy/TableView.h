#pragma once
// What the strong computer reads of the table for one decision, and its own valuations: the
// squares in board order, who owns what, the rivals still playing. Built on the spot from the
// player's scene and only read; it decides nothing about what the rules allow.

#include <vector>

#include "game/board/PropertyColor.h"

namespace aqar {

class Board;
class PlayerBehavior;
class Players;
class Property;
class SquareBehavior;

class TableView {
  public:
    // The table around player (its Players parent and their board); empty when there is none.
    static TableView Of(const PlayerBehavior* player);

    const PlayerBehavior* me = nullptr;
    std::vector<SquareBehavior*> squares;  // board order
    std::vector<PlayerBehavior*> rivals;   // active players other than me, seat order
    const Board* board = nullptr;

    bool empty() const { return squares.empty(); }
    // The active player who owns the square, or null.
    PlayerBehavior* OwnerOf(const SquareBehavior* square) const;
    const PlayerBehavior* Active(const PlayerBehavior* player) const;
    SquareBehavior* SquareOf(const Property* deed) const;
    // The property squares of this colour, in board order.
    std::vector<SquareBehavior*> Group(Property_Color color) const;
    // True when who owns every square of the square's group, counting square itself as
    // theirs when withSquare is set.
    bool Completes(const SquareBehavior* square, const PlayerBehavior* who, bool withSquare) const;
    // The one rival of who that holds every other square of the group, or null.
    const PlayerBehavior* RivalOneShort(const SquareBehavior* square,
                                        const PlayerBehavior* who) const;
    int UnownedDeeds() const;
    int OwnableDeeds() const;
    // Squares of rivals carrying an addon.
    int RivalAddons() const;

    // Cash the player wants to keep: the rents it may meet on its next roll (the amount it
    // would be charged, at the odds of the dice) and a margin for court cards.
    int Reserve() const;
    // The upgrade bonus of owning a whole group, the same for owner and denier.
    int GroupWorth(Property_Color color) const;
    // What holding the square is worth to who: price, rent yield, completing who's group,
    // keeping a group from who's rivals; less the cost of lifting a mortgage.
    int DeedWorth(const SquareBehavior* square, const PlayerBehavior* who) const;
    // A deed's worth apart from groups: price, rent yield, addons, less a mortgage to lift.
    int BaseWorth(const SquareBehavior* square) const;
    // What an exchange is worth to who in deeds (money aside): who gets and gives these
    // squares with other. Completing a group of its own counts its worth, breaking one the
    // same against; completing one for other counts half against, as the threat it is.
    int TradeGain(const PlayerBehavior* who, const PlayerBehavior* other,
                  const std::vector<SquareBehavior*>& gets,
                  const std::vector<SquareBehavior*>& gives) const;
    // The rent who would collect per rival landing from this deed at its present rung.
    int RentFrom(const Property& deed) const;
    // The same for a rent of this amount on the deed.
    int RentAt(const Property& deed, int rent) const;
    // The rent of the deed's next rung (its present rent at the top).
    static int NextRungRent(const Property& deed);
};

}  // namespace aqar
