#pragma once
// A player panel's content kept while the game UI is torn down: the name and the balance
// exactly as the label showed it, and whose it was.

#include <string>

#include "engine/core/Handle.h"

namespace aqar {

class PlayerBehavior;

struct SerializedPlayerHUD {
    SerializedPlayerHUD() = default;
    explicit SerializedPlayerHUD(const PlayerBehavior& player);
    std::string nameText;
    std::string balanceText;
    engine::Handle<PlayerBehavior> player;  // whose panel it was
};

}  // namespace aqar
