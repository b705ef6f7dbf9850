/*
 * Holds the single offer shared by the whole program, created on first use.
 */
#include "game/menu/ContinueOffer.h"

namespace aqar {

ContinueOffer& ContinueOffer::Get() {
    static ContinueOffer offer;
    return offer;
}

}  // namespace aqar
