#pragma once
// Every sound the game makes, one entry per effect.

#include <array>
#include <string_view>

namespace aqar {

enum class SoundKind {
    DICE_SHAKE,    // the dice leave the hand
    DICE_HIT,      // a die knocks on the tray or on the other die
    TOKEN_STEP,    // a token lands on a square of its path
    PURCHASE,      // a deed or an addon is paid for
    RENT,          // rent changes hands
    CARD,          // a luck or court card turns over
    PRISON_DOOR,   // the prison door shuts or opens
    AUCTION_TICK,  // one of the auction's last seconds
    HAMMER,        // the auction's hammer falls
    FANFARE,       // the winner
    CLICK,         // a widget pressed by a person
};

inline constexpr std::array<SoundKind, 11> kAllSounds = {
    SoundKind::DICE_SHAKE, SoundKind::DICE_HIT, SoundKind::TOKEN_STEP,  SoundKind::PURCHASE,
    SoundKind::RENT,       SoundKind::CARD,     SoundKind::PRISON_DOOR, SoundKind::AUCTION_TICK,
    SoundKind::HAMMER,     SoundKind::FANFARE,  SoundKind::CLICK,
};

constexpr std::string_view SoundName(SoundKind kind) {
    switch (kind) {
        case SoundKind::DICE_SHAKE:
            return "dice-shake";
        case SoundKind::DICE_HIT:
            return "dice-hit";
        case SoundKind::TOKEN_STEP:
            return "token-step";
        case SoundKind::PURCHASE:
            return "purchase";
        case SoundKind::RENT:
            return "rent";
        case SoundKind::CARD:
            return "card";
        case SoundKind::PRISON_DOOR:
            return "prison-door";
        case SoundKind::AUCTION_TICK:
            return "auction-tick";
        case SoundKind::HAMMER:
            return "hammer";
        case SoundKind::FANFARE:
            return "fanfare";
        case SoundKind::CLICK:
            return "click";
    }
    return "?";
}

}  // namespace aqar
