#pragma once
// Templates of the auction and the trade: the two managers the game manager creates, and the
// two screens the HUD manager creates as its children (the HUD's object is expected to be or
// lie under a canvas). Listener components come in the order of their owners' fields.

#include "engine/core/Template.h"
#include "game/types/PlayerType.h"

namespace aqar {

// Game manager: auctionManager and tradingManager.
engine::Template MakeAuctionManagerTemplate();
engine::Template MakeTradingManagerTemplate();

// HUD manager: AuctionUI and TradingUI.
engine::Template MakeAuctionUITemplate();
engine::Template MakeTradingUITemplate();

// The parts the screens are built from.
engine::Template MakeAuctionTokenTemplate(PlayerType type);
engine::Template MakeTradingTokenTemplate();
engine::Template MakeTradingPanelTemplate();
engine::Template MakeTradingPropertyItemTemplate();
engine::Template MakeMoneySliderTemplate();

}  // namespace aqar
