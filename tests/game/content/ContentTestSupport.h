#pragma once
// Board content for the fixture boards the game's tests play on, built in code.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/content/ContentDefs.h"

namespace testsupport {

// Every deed on a fixture board has the same numbers, so what a test sees turns on where a
// square stands and who holds it, never on its price.
inline aqar::DeedDef FixtureDeed(std::string name, aqar::Property_Color color) {
    aqar::DeedDef deed;
    deed.propertyName = std::move(name);
    deed.propertyColor = color;
    deed.price = 100;
    deed.mortgage = 60;
    deed.rent = 20;
    deed.garageRent = 40;
    deed.loungeRent = 60;
    deed.marketRent = 100;
    deed.garagePrice = 50;
    deed.loungePrice = 120;
    deed.marketPrice = 200;
    return deed;
}

// Colours cycling with the square's index over the properties; gas stations and the rest none.
inline std::vector<aqar::Property_Color> CycledColors(const std::vector<aqar::SquareType>& types) {
    std::vector<aqar::Property_Color> colors(types.size(), aqar::Property_Color::NONE);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == aqar::SquareType::PROPERTY) {
            colors[i] = aqar::Property_Color(i % 9);
        }
    }
    return colors;
}

// One square per type, with no cards; each property and gas station carries the fixture deed,
// named namePrefix and its index, in colors[index].
inline aqar::BoardContent FixtureContent(const std::vector<aqar::SquareType>& types,
                                         const std::vector<aqar::Property_Color>& colors,
                                         std::string_view namePrefix) {
    aqar::BoardContent content;
    for (std::size_t i = 0; i < types.size(); ++i) {
        aqar::SquareDef square;
        square.squareType = types[i];
        if (types[i] == aqar::SquareType::PROPERTY || types[i] == aqar::SquareType::GAS_STATION) {
            square.property = FixtureDeed(std::string(namePrefix) + std::to_string(i), colors[i]);
        }
        content.squares.push_back(square);
    }
    return content;
}

}  // namespace testsupport
