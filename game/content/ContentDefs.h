#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/PropertyColor.h"
#include "game/board/SquareType.h"
#include "game/types/CardEnums.h"

namespace aqar {

// Plain, validated content as a designer authors it: no engine types, no game state. The board
// builds its squares, deeds and cards from these; ownership always starts clean.

// Fixed values of one deed. Addon prices are cumulative: garagePrice <= loungePrice <= marketPrice.
struct DeedDef {
    std::string propertyName;  // unique on the board
    Property_Color propertyColor = Property_Color::NONE;
    std::int32_t price = 0;
    std::int32_t mortgage = 0;
    std::int32_t rent = 0;
    std::int32_t garageRent = 0;
    std::int32_t loungeRent = 0;
    std::int32_t marketRent = 0;
    std::int32_t garagePrice = 0;
    std::int32_t loungePrice = 0;
    std::int32_t marketPrice = 0;

    bool operator==(const DeedDef&) const = default;
};

// One square in board order; its index is its square number.
struct SquareDef {
    SquareType squareType = SquareType::PROPERTY;
    std::optional<DeedDef> property;  // present exactly when the square is PROPERTY or GAS_STATION

    bool operator==(const SquareDef&) const = default;
};

// One luck or court card: args[i] is the argument of actions[i]; args may be longer.
struct CardDef {
    Chance_Card_type type = Chance_Card_type::LUCK;  // the deck it is announced as
    std::vector<Card_Action> actions;
    std::vector<std::int32_t> args;
    std::string cardText;

    bool operator==(const CardDef&) const = default;
};

// Both decks; neither is empty once validated.
struct DeckDef {
    std::vector<CardDef> luckCards;
    std::vector<CardDef> courtCards;

    bool operator==(const DeckDef&) const = default;
};

struct BoardContent {
    std::int32_t startBalance = 1200;
    std::vector<SquareDef> squares;  // square 0 is START, square 24 is PRISON
    DeckDef cardDeck;

    bool operator==(const BoardContent&) const = default;
};

}  // namespace aqar
