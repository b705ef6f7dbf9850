/*
 * Finds landings by comparing each token's height with the one stored at the previous call. A drop
 * marks the token as falling, and the first later call without a drop counts one step. Heights
 * 1.0, 0.5, 0, 0 give one step, on the last.
 */
#include "game/sound/TokenSteps.h"

#include "game/players/PlayerBehavior.h"

namespace aqar {

void TokenSteps::Watch(const std::vector<PlayerBehavior*>& tokens) {
    tokens_.clear();
    for (PlayerBehavior* player : tokens)
        if (player) tokens_.push_back({engine::HandleOf(player), player->transform().position().y});
}

int TokenSteps::Update() {
    int steps = 0;
    for (Token& token : tokens_) {
        PlayerBehavior* player = token.player.Get();
        if (!player) continue;
        const float y = player->transform().position().y;
        const float dy = y - token.y;
        token.y = y;
        if (dy < -kStill) {
            token.falling = true;
        } else if (token.falling) {
            token.falling = false;
            ++steps;
        }
    }
    return steps;
}

}  // namespace aqar
