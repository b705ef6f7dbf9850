#pragma once
// The templates of every card the HUD manager shows, and of the player panels. Each card is a
// full-screen widget root; cards that wait for a choice put a shade under their panel so the
// board cannot be tapped through them.

#include <glm/vec4.hpp>

#include "engine/core/Template.h"
#include "game/types/PlayerType.h"

namespace aqar {

engine::Template MakeForSaleCardTemplate();
engine::Template MakeRentCardTemplate();
engine::Template MakeTradeCardTemplate();
engine::Template MakeChanceCardTemplate();
engine::Template MakeJailNoticeTemplate();
engine::Template MakeJailOptionsTemplate();
engine::Template MakeUseJailCardTemplate();
engine::Template MakeClubCardTemplate();
engine::Template MakeBankruptcyCardTemplate();
engine::Template MakeWinnerCardTemplate();
engine::Template MakeAlertTemplate();
engine::Template MakeFundraisingCardTemplate();
// The panel of one seat, placed in that seat's corner, tinted with its colour.
engine::Template MakePlayerHudTemplate(PlayerType slot, glm::vec4 color);

}  // namespace aqar
