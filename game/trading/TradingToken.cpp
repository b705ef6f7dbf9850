/*
 * Shows a possible trade partner and announces that player when pressed. Awake must run before
 * Setup, which draws into the images Awake finds.
 */
#include "game/trading/TradingToken.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/auction/TokenPicture.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

TradingToken::TradingToken() : OnTradeChoosePlayer(&Channels::OnTradeChoosePlayer) {}

void TradingToken::Awake() {
    // The order of the images decides their role, so the template must keep the picture ahead of
    // the frame.
    std::vector<engine::Image*> images = gameObject()->GetComponentsInChildren<engine::Image>(true);
    if (images.size() > 0) tokenSR = images[0];
    if (images.size() > 1) frameSR = images[1];
}

void TradingToken::Setup(PlayerBehavior* partner) {
    player = partner;
    if (!player) return;
    TokenPicture::Show(tokenSR, TokenPicture::Of(*player, gameObject()));
    if (frameSR) frameSR->color = player->playerColor;
    if (nameText) nameText->text = engine::ArabicShaper::Shape(player->playerName);
}

void TradingToken::OnClick() {
    if (!player) return;
    // The player is the sender, not this token, because the listeners read the chosen partner from
    // the sender.
    Raise(OnTradeChoosePlayer, player);
    engine::Log::Info("clicked");
}

}  // namespace aqar
