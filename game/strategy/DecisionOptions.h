#pragma once

#include <cstdint>

namespace aqar {

// The answers a computer player gives; the asking card applies each as the matching button.
enum class ForSaleOption : std::int32_t { BUY = 0, AUCTION = 1, CANCEL = 2 };
enum class ClubOption : std::int32_t { MEMBERSHIP = 0, PASS = 1 };
enum class JailOption : std::int32_t { ROLL = 0, PAY = 1 };
enum class TradeeOption : std::int32_t { ACCEPT_OFFER = 0, REFUSE_OFFER = 1 };
enum class AuctionOption : std::int32_t { BID = 0, BIG_BID = 1, NO_BID = 2 };
enum class TurnOption : std::int32_t { END_TURN = 0, TRADE = 1, MORTGAGE = 2, UPGRADE = 3 };

}  // namespace aqar
