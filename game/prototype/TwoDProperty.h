#pragma once
// A deed of the flat prototype: content values plus who owns it and how far it is upgraded.
// Each upgrade step has its own price, and an upgrade overwrites the rent charged.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "game/board/Addon.h"
#include "game/board/PropertyColor.h"

namespace aqar {

struct TwoDProperty {
    std::string propertyName;
    std::int32_t price = 0;
    std::string owner;  // the owner's unitName, "" while unowned
    bool isOwned = false;
    std::int32_t rent = 0;
    std::int32_t garegePrice = 0;
    std::int32_t loungePrice = 0;
    std::int32_t marketPrice = 0;
    std::int32_t garageRent = 0;
    std::int32_t loungeRent = 0;
    std::int32_t marketRent = 0;
    Addon addon = Addon::NONE;
    Property_Color color = Property_Color::NONE;
    glm::vec2 position{0};
};

}  // namespace aqar
