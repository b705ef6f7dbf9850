/*
 * Converts game and seat counts to JSON and back. The library finds these functions by argument
 * type, so the seats vector inside a GameStats passes through the SeatStats pair by itself. Keys
 * must be spelled the same in both directions.
 */
#include "game/report/GameStats.h"

#include <nlohmann/json.hpp>

namespace aqar {

void to_json(nlohmann::json& out, const SeatStats& seat) {
    out = {{"name", seat.name},
           {"kind", std::string(1, seat.kind)},
           {"bankruptTurn", seat.bankruptTurn},
           {"cash", seat.cash},
           {"worth", seat.worth}};
}

// A missing key or a wrong type throws, and fields read before that keep their new values.
void from_json(const nlohmann::json& in, SeatStats& seat) {
    in.at("name").get_to(seat.name);
    const std::string kind = in.at("kind").get<std::string>();
    // An empty kind reads as '?', and letters after the first are dropped.
    seat.kind = kind.empty() ? '?' : kind[0];
    in.at("bankruptTurn").get_to(seat.bankruptTurn);
    in.at("cash").get_to(seat.cash);
    in.at("worth").get_to(seat.worth);
}

void to_json(nlohmann::json& out, const GameStats& game) {
    out = {{"seed", game.seed},           {"winnerSeat", game.winnerSeat},
           {"turns", game.turns},         {"seats", game.seats},
           {"landings", game.landings},   {"landingDepth", game.landingDepth},
           {"diceMoves", game.diceMoves}, {"draws", game.draws},
           {"rent", game.rent},           {"invested", game.invested},
           {"actions", game.actions},     {"cards", game.cards}};
}

// Each key is required, so a field added to to_json must be read here too, and older JSON without
// it will throw.
void from_json(const nlohmann::json& in, GameStats& game) {
    in.at("seed").get_to(game.seed);
    in.at("winnerSeat").get_to(game.winnerSeat);
    in.at("turns").get_to(game.turns);
    in.at("seats").get_to(game.seats);
    in.at("landings").get_to(game.landings);
    in.at("landingDepth").get_to(game.landingDepth);
    in.at("diceMoves").get_to(game.diceMoves);
    in.at("draws").get_to(game.draws);
    in.at("rent").get_to(game.rent);
    in.at("invested").get_to(game.invested);
    in.at("actions").get_to(game.actions);
    in.at("cards").get_to(game.cards);
}

}  // namespace aqar
