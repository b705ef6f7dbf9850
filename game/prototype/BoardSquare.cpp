/*
 * Keeps the club's member list: entry is refused once the list is full, members are told apart by
 * seat index, and the cost is charged as the new member is stored.
 */
#include "game/prototype/BoardSquare.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace aqar {

bool BoardSquare::IsClubMemeber(const Unit& unit) const {
    return std::any_of(clubMembers.begin(), clubMembers.end(),
                       [&](const auto& member) { return member && member->index == unit.index; });
}

void BoardSquare::BuyMembership(Unit& unit) {
    if (clubMembers.size() >= kClubCapacity) {
        engine::Log::Info("Sorry, the club membership is full");
        return;
    }
    const bool member = IsClubMemeber(unit);
    // The balance must exceed the cost, so joining cannot leave a player at 0, which counts as
    // lost: a cost of 100 needs 101.
    if (clubMembershipCost < unit.balance && !member) {
        clubMembers.push_back(unit.HandleAs<Unit>());
        unit.balance -= clubMembershipCost;
    } else if (member) {
        engine::Log::Info("You are already a member of the club");
    } else {
        engine::Log::Info("You don't have enough balance to buy the club membership");
    }
}

void BoardSquare::RemoveMember(const Unit& unit) {
    std::erase_if(clubMembers, [&](const auto& member) { return member == &unit; });
}

}  // namespace aqar
