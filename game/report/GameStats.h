#pragma once
// What one game did, as counted by a StatsCollector: plain numbers that travel as JSON (from a
// worker to the report) and add up over a run. Squares are indexed by their number.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace aqar {

struct SeatStats {
    std::string name;       // playerName
    char kind = 'C';        // the seat's letter: C a computer, H a person
    int bankruptTurn = -1;  // the turn it went broke in; -1 while it plays
    // Sampled as each turn opens (index 0 is turn 1) while the seat is in the game.
    std::vector<int> cash;
    std::vector<int> worth;  // cash and what the deeds would raise

    bool operator==(const SeatStats&) const = default;
};

struct GameStats {
    std::uint64_t seed = 0;
    int winnerSeat = -1;  // -1: no winner
    int turns = 0;        // turns opened (one OnEndTurn each)
    std::vector<SeatStats> seats;
    std::vector<int> landings;  // per square
    // Entry t: tokens that landed more than t times; a landing's place in its token's walk.
    std::vector<int> landingDepth;
    // Per square: dice moves that started there (a token's first from the start square), and
    // luck or court cards drawn there.
    std::vector<int> diceMoves;
    std::vector<int> draws;
    std::vector<long long> rent;      // per square: rent its owners were paid
    std::vector<long long> invested;  // per square: paid for the deed and its addons
    // Named counts: purchases, auctions, trades, upgrades, prison entries and so on.
    std::map<std::string, int> actions;
    // Cards drawn, by the kind of each action on them (move, prison, gain, pay, ...).
    std::map<std::string, int> cards;

    bool operator==(const GameStats&) const = default;
};

void to_json(nlohmann::json& out, const SeatStats& seat);
void from_json(const nlohmann::json& in, SeatStats& seat);
void to_json(nlohmann::json& out, const GameStats& game);
void from_json(const nlohmann::json& in, GameStats& game);

}  // namespace aqar
