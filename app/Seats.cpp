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
        else if (c == 'C' || c == 'c')
            seats.push_back(true);
        else
            return std::nullopt;
    }
    return seats;
}

void HandOverSeats(const std::vector<bool>& seats) {
    if (GameController* live = GameController::Instance()) {
        live->players = seats;
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("GameController");
    object->AddComponent<GameController>()->players = seats;
}

}  // namespace aqar
