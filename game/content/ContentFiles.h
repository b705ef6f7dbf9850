#pragma once

namespace aqar {

// The only files a content folder is read for, named relative to the folder.
inline constexpr const char* kBoardFile = "board.json";
inline constexpr const char* kCardsFile = "cards.json";

}  // namespace aqar
