#pragma once
// The word a person reads for each addon rung, the same on the deed card, the mode hint and the
// rules page.

#include "game/board/Addon.h"

namespace aqar {

// "مرآب", "صالة", "متجر"; empty for NONE.
inline const char* AddonWord(Addon addon) {
    switch (addon) {
        case Addon::GARAGE:
            return "مرآب";
        case Addon::LOUNGE:
            return "صالة";
        case Addon::MARKET:
            return "متجر";
        case Addon::NONE:
            break;
    }
    return "";
}

}  // namespace aqar
