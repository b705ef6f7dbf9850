/*
 * Takes a reading of the squares and players around one player and turns it into worths, risks and
 * rents for the strong computer. Of fills the view by climbing from the player's object to its
 * Players parent and board; the other methods work from those fields. OwnerOf and Group answer who
 * holds what, Completes and RivalOneShort build on them, and the worth of a deed or an exchange
 * adds group terms to BaseWorth. The view holds pointers, so balances and owners are current at
 * each call, while its lists stay as they were when it was made.
 */
#include "game/strategy/TableView.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/board/Addon.h"
#include "game/board/Board.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

namespace {
constexpr int kCourtRisk = 120;  // a court card can cost up to 220
constexpr int kClubPass = 50;
// Serves twice in Reserve: whole as the least reserve, and half as the margin on top of the chosen
// cost.
constexpr int kReserveFloor = 60;
constexpr int kYieldLandings = 2;  // rival landings a deed's rent is counted for

bool IsProperty(const SquareBehavior* s) {
    return s && s->property && s->squareType == SquareType::PROPERTY;
}
}  // namespace

TableView TableView::Of(const PlayerBehavior* player) {
    TableView view;
    view.me = player;
    engine::GameObject* object = player ? player->gameObject() : nullptr;
    Players* players = object ? object->GetComponentInParent<Players>() : nullptr;
    // Without a board the view goes back with me set but no squares, which is what empty() tests;
    // Reserve then answers a flat 100.
    if (!players || !players->board) return view;
    view.board = players->board;
    view.squares = players->board->squares;
    for (PlayerBehavior* p : players->activePlayers)
        if (p && p != player && !p->isDead) view.rivals.push_back(p);
    return view;
}

const PlayerBehavior* TableView::Active(const PlayerBehavior* player) const {
    if (!player) return nullptr;
    if (player == me) return me;
    for (PlayerBehavior* p : rivals)
        if (p == player) return p;
    return nullptr;
}

// The search covers only me and the rivals, so a deed owned by a player who is out yields null, as
// an unowned one does.
PlayerBehavior* TableView::OwnerOf(const SquareBehavior* square) const {
    if (!square || !square->property || !square->property->isOwned) return nullptr;
    if (square->IsOwnedBy(me)) return const_cast<PlayerBehavior*>(me);
    for (PlayerBehavior* p : rivals)
        if (square->IsOwnedBy(p)) return p;
    return nullptr;
}

SquareBehavior* TableView::SquareOf(const Property* deed) const {
    for (SquareBehavior* s : squares)
        if (s->property == deed) return s;
    return nullptr;
}

std::vector<SquareBehavior*> TableView::Group(Property_Color color) const {
    std::vector<SquareBehavior*> group;
    for (SquareBehavior* s : squares)
        if (IsProperty(s) && s->property->propertyColor == color) group.push_back(s);
    return group;
}

// With two of three squares held and the third unclaimed, the answer is true when withSquare is
// set and false when it is not, so the question can be asked before a purchase.
bool TableView::Completes(const SquareBehavior* square, const PlayerBehavior* who,
                          bool withSquare) const {
    if (!IsProperty(square) || !who) return false;
    for (SquareBehavior* s : Group(square->property->propertyColor)) {
        if (s == square && withSquare) continue;
        if (!s->IsOwnedBy(who)) return false;
    }
    return true;
}

// An unowned square, one held by who, or a second holder among the other squares gives null. A
// group of one also gives null, as no other square sets holder.
const PlayerBehavior* TableView::RivalOneShort(const SquareBehavior* square,
                                               const PlayerBehavior* who) const {
    if (!IsProperty(square)) return nullptr;
    const PlayerBehavior* holder = nullptr;
    for (SquareBehavior* s : Group(square->property->propertyColor)) {
        if (s == square) continue;
        const PlayerBehavior* owner = OwnerOf(s);
        if (!owner || owner == who || (holder && owner != holder)) return nullptr;
        holder = owner;
    }
    return holder;
}

int TableView::UnownedDeeds() const {
    return static_cast<int>(std::count_if(squares.begin(), squares.end(), [](SquareBehavior* s) {
        return s->IsOwnable() && s->property && !s->property->isOwned;
    }));
}

int TableView::OwnableDeeds() const {
    return static_cast<int>(std::count_if(squares.begin(), squares.end(), [](SquareBehavior* s) {
        return s->IsOwnable() && s->property;
    }));
}

// Counts squares, not rungs: a market adds one, just as a garage does. A non-null owner also
// guarantees that the square has a deed to read.
int TableView::RivalAddons() const {
    int count = 0;
    for (SquareBehavior* s : squares) {
        const PlayerBehavior* owner = OwnerOf(s);
        if (owner && owner != me && s->property->addon != Addon::NONE) ++count;
    }
    return count;
}

int TableView::Reserve() const {
    if (!me || squares.empty()) return 100;
    const int n = static_cast<int>(squares.size());
    // From the double-move square a roll of 5 leads 10 squares on, so the rents looked up must be
    // those found there.
    const int stride = me->currentSquare == Board::doubleMoveSquare ? 2 : 1;
    std::vector<std::pair<int, int>> outcomes;  // cost, chance in 36ths
    for (int roll = 2; roll <= 12; ++roll) {
        const SquareBehavior* s =
            squares[static_cast<std::size_t>((me->currentSquare + roll * stride) % n)];
        int cost = 0;
        const PlayerBehavior* owner = OwnerOf(s);
        if (owner && owner != me)
            cost = s->property->GetRentAmount();
        else if (s->squareType == SquareType::COURT)
            cost = kCourtRisk;
        else if (s->squareType == SquareType::CLUB && board &&
                 std::find(board->clubMembers.begin(), board->clubMembers.end(), me) ==
                     board->clubMembers.end())
            cost = kClubPass;
        // Two dice make a 7 in 6 ways out of 36 and a 2 or a 12 in one; the odds of the eleven
        // rolls add up to 36.
        outcomes.emplace_back(cost, 6 - std::abs(roll - 7));
    }
    std::sort(outcomes.begin(), outcomes.end(), std::greater<>());
    // The cost that a roll exceeds at most one time in six.
    int chance = 0;
    // Runs from the dearest cost down, so the sort must come first. A rent of 200 on a roll of 7
    // alone has odds of exactly 6 and is passed over; on rolls of 6 and 7 the odds reach 11, and
    // the reserve is 200 + 30 = 230.
    for (const auto& [cost, odds] : outcomes) {
        chance += odds;
        if (chance > 6) return std::max(kReserveFloor, cost + kReserveFloor / 2);
    }
    return kReserveFloor;
}

// Base rents of 10 and 12 with lounge rents of 90 and 100 give 80 + 88 = 168, whatever addons
// stand there now.
int TableView::GroupWorth(Property_Color color) const {
    int worth = 0;
    for (SquareBehavior* s : Group(color))
        worth += std::max(0, s->property->loungeRent - s->property->rent);
    return worth;
}

int TableView::BaseWorth(const SquareBehavior* square) const {
    if (!square || !square->property) return 0;
    const Property& deed = *square->property;
    int worth = deed.price + kYieldLandings * deed.rent;
    // The base rent is already counted, so only the rise above it is added. With price 200, base
    // rent 20, present rent 100 and downgrade price 50, the worth is 240 + 160 + 50 = 450.
    if (deed.isOwned && !deed.isMortgaged)
        worth += kYieldLandings * (deed.GetRentAmount() - deed.rent) + deed.GetDowngradePrice();
    if (deed.isMortgaged) worth -= deed.GetDemortgagePrice();
    return std::max(worth, 0);
}

int TableView::DeedWorth(const SquareBehavior* square, const PlayerBehavior* who) const {
    if (!square || !square->property) return 0;
    int worth = BaseWorth(square);
    // Group terms count only while the deed is unowned, and at most one applies, since the other
    // squares cannot all belong to both who and a rival. A base worth of 240 and a group worth of
    // 168 give 408 for completing and 324 for blocking.
    if (IsProperty(square) && !square->property->isOwned) {
        const int group = GroupWorth(square->property->propertyColor);
        if (Completes(square, who, true)) worth += group;
        if (RivalOneShort(square, who)) worth += group / 2;
    }
    return worth;
}

int TableView::TradeGain(const PlayerBehavior* who, const PlayerBehavior* other,
                         const std::vector<SquareBehavior*>& gets,
                         const std::vector<SquareBehavior*>& gives) const {
    auto in = [](const std::vector<SquareBehavior*>& list, const SquareBehavior* s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    // Answers ownership as if the exchange were done, without moving a deed; squares outside both
    // lists keep their owner.
    auto ownsAfter = [&](const SquareBehavior* s, const PlayerBehavior* p) {
        if (in(gets, s)) return p == who;
        if (in(gives, s)) return p == other;
        return s->IsOwnedBy(p);
    };
    auto whole = [&](const std::vector<SquareBehavior*>& group, const PlayerBehavior* p,
                     bool after) {
        return std::all_of(group.begin(), group.end(), [&](const SquareBehavior* s) {
            return after ? ownsAfter(s, p) : s->IsOwnedBy(p);
        });
    };
    int gain = 0;
    // Each colour is listed once, so a group with two squares changing hands is not counted twice
    // below.
    std::vector<Property_Color> touched;
    for (const auto* list : {&gets, &gives}) {
        for (SquareBehavior* s : *list) {
            gain += (list == &gets ? 1 : -1) * BaseWorth(s);
            if (IsProperty(s) && std::find(touched.begin(), touched.end(),
                                           s->property->propertyColor) == touched.end())
                touched.push_back(s->property->propertyColor);
        }
    }
    for (Property_Color color : touched) {
        const std::vector<SquareBehavior*> group = Group(color);
        const int worth = GroupWorth(color);
        // The difference is 1 when the exchange completes the group, -1 when it breaks it and 0
        // otherwise. With a group worth 168, who gains 168 by completing it and loses 84 when
        // other does.
        gain += (whole(group, who, true) - whole(group, who, false)) * worth;
        gain -= (whole(group, other, true) - whole(group, other, false)) * worth / 2;
    }
    return gain;
}

int TableView::RentFrom(const Property& deed) const {
    // Rent at a rung only comes from a visitor with more cash than it; a poorer one pays the
    // base rent through fundraising or nothing at all.
    return RentAt(deed, deed.GetRentAmount());
}

// Averages over the rivals by their present cash, in whole units; the early return keeps the
// division from meeting zero.
int TableView::RentAt(const Property& deed, int rent) const {
    if (rivals.empty()) return 0;
    int total = 0;
    for (const PlayerBehavior* p : rivals) {
        if (CanAfford(p->balance, rent))
            total += rent;
        else if (!CanAfford(p->balance, deed.rent))
            total += deed.rent;
    }
    return total / static_cast<int>(rivals.size());
}

int TableView::NextRungRent(const Property& deed) {
    switch (deed.addon) {
        case Addon::NONE:
            return deed.garageRent;
        case Addon::GARAGE:
            return deed.loungeRent;
        case Addon::LOUNGE:
        case Addon::MARKET:
            return deed.marketRent;
    }
    return deed.marketRent;
}

}  // namespace aqar
