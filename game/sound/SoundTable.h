#pragma once
// What makes each sound: events the game already raises. Channel cues are heard on the
// channels (one listener each, in this order, on the sound director); engine cues come from
// what the engine reports: the physics' touches, the tokens' hops, the auction's counter and
// the widgets a person presses. No rule knows of any of it.

#include <array>
#include <string_view>

#include "game/events/Channels.h"
#include "game/sound/SoundKind.h"

namespace aqar {

struct SoundCue {
    std::string_view event;
    SoundKind sound;
};

inline constexpr std::array<SoundCue, 9> kChannelCues = {{
    {Channels::OnDiceStartedRolling, SoundKind::DICE_SHAKE},
    {Channels::OnPropertyOwned, SoundKind::PURCHASE},
    {Channels::OnUpgrade, SoundKind::PURCHASE},
    {Channels::OnLandedOnClaimedProperty, SoundKind::RENT},
    {Channels::OnDrawChanceCard, SoundKind::CARD},
    {Channels::OnJail, SoundKind::PRISON_DOOR},
    {Channels::OnLeaveJail, SoundKind::PRISON_DOOR},
    {Channels::OnAuctionTimeout, SoundKind::HAMMER},
    {Channels::OnDeclareWinner, SoundKind::FANFARE},
}};

inline constexpr std::array<SoundCue, 4> kEngineCues = {{
    {"a die touches the tray or the other die", SoundKind::DICE_HIT},
    {"a token comes down on a square of its path", SoundKind::TOKEN_STEP},
    {"the auction's counter shows a new second", SoundKind::AUCTION_TICK},
    {"a person releases the pointer over the widget pressed", SoundKind::CLICK},
}};

}  // namespace aqar
