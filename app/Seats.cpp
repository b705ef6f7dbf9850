/*
 * Turns a seat word into per-seat flags and strategies and puts them on the live GameController,
 * creating one when there is none. ParseSeatLevels refuses nothing, so ParseSeats has to accept
 * the word first.
 */
#include "app/Seats.h"

#include "engine/core/GameObject.h"
#include "game/menu/GameController.h"

namespace aqar {

std::optional<std::vector<bool>> ParseSeats(std::string_view word) {
    if (word.size() < 2 || word.size() > 4) return std::nullopt;
    std::vector<bool> seats;
    for (char c : word) {
        if (c == 'H' || c == 'h')
            seats.push_back(false);
        else if (c == 'C' || c == 'c' || c == 'S' || c == 's')
            seats.push_back(true);
        else
            return std::nullopt;
    }
    return seats;
}

std::vector<ComputerLevel> ParseSeatLevels(std::string_view word) {
    std::vector<ComputerLevel> levels;
    // A person's seat gets STANDARD too, which keeps both lists in step: "HCS" gives STANDARD,
    // STANDARD, STRONG.
    for (char c : word)
        levels.push_back(c == 'S' || c == 's' ? ComputerLevel::STRONG : ComputerLevel::STANDARD);
    return levels;
}

void HandOverSeats(const std::vector<bool>& seats, const std::vector<ComputerLevel>& levels) {
    GameController* live = GameController::Instance();
    if (!live) live = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    // Both lists are replaced whole.
    live->players = seats;
    live->computerLevels = levels;
}

}  // namespace aqar
