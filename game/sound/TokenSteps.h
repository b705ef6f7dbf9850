#pragma once
// The steps of the tokens: a token that was coming down and stops coming down has landed on
// a square of its path. Slides stay level and make no steps. Only reads the tokens' places.

#include <vector>

#include "engine/core/Handle.h"

namespace aqar {

class PlayerBehavior;

class TokenSteps {
  public:
    // World units per frame below which a token counts as level.
    static constexpr float kStill = 1e-4f;

    void Watch(const std::vector<PlayerBehavior*>& tokens);
    // How many tokens came down since the last call.
    int Update();

  private:
    struct Token {
        engine::Handle<PlayerBehavior> player;
        float y = 0;
        bool falling = false;
    };
    std::vector<Token> tokens_;
};

}  // namespace aqar
