#pragma once
// The flat prototype's content as read from prototype/board.json: the rectangle the tokens
// walk, the players, the deeds and the squares in board order (positions worked out from the
// walk, square 0 at the start location).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/PropertyColor.h"
#include "game/prototype/SqaureType.h"

namespace aqar {

struct PrototypePropertyDef {
    std::string name;
    Property_Color color = Property_Color::NONE;
    std::int32_t price = 0;
    std::int32_t rent = 0;
    std::int32_t garegePrice = 0;
    std::int32_t loungePrice = 0;
    std::int32_t marketPrice = 0;
    std::int32_t garageRent = 0;
    std::int32_t loungeRent = 0;
    std::int32_t marketRent = 0;
};

struct PrototypeSquareDef {
    SqaureType type = SqaureType::PROPERTY;
    std::string name;
    std::string property;  // the deed's name; "" for a square without one
    std::int32_t clubMembershipCost = 0;
    std::int32_t clubRent = 0;
    glm::ivec2 position{0};
};

struct PrototypeContent {
    std::int32_t startMoney = 0;
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    glm::ivec2 startLocation{0};
    std::vector<std::string> players;
    std::vector<PrototypePropertyDef> properties;
    std::vector<PrototypeSquareDef> squares;
};

}  // namespace aqar
