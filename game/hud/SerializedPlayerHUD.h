#pragma once
// A player panel's content kept while the game UI is torn down: the name and the balance
// exactly as the label showed it.

#include <string>

namespace aqar {

class PlayerBehavior;

struct SerializedPlayerHUD {
    SerializedPlayerHUD() = default;
    explicit SerializedPlayerHUD(const PlayerBehavior& player);
    std::string nameText;
    std::string balanceText;
};

}  // namespace aqar
