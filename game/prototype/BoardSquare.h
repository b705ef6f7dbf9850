#pragma once
// One square of the prototype board: its kind, its deed if it has one, where a token stands
// on it, and for the club its members (two at most), membership cost and rent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/prototype/SqaureType.h"
#include "game/prototype/TwoDProperty.h"
#include "game/prototype/Unit.h"

namespace aqar {

class BoardSquare : public engine::Component {
  public:
    static constexpr std::size_t kClubCapacity = 2;

    SqaureType sqaureType = SqaureType::PROPERTY;
    std::int32_t squareNumber = 0;
    std::string squareName;
    bool isProperty = false;
    std::shared_ptr<TwoDProperty> property;
    std::vector<engine::Handle<Unit>> clubMembers;
    std::int32_t clubMembershipCost = 0;
    std::int32_t clubRent = 0;
    glm::vec2 position{0};

    // Members are recognised by their seat.
    bool IsClubMemeber(const Unit& unit) const;
    void BuyMembership(Unit& unit);
    void RemoveMember(const Unit& unit);
};

}  // namespace aqar
