#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/content/ContentDefs.h"

namespace aqar {

// The rules content must meet before a board is built from it. Each check throws a ContentError
// for the first problem, in file order, naming the file and entry as they are written.
class ContentValidator {
  public:
    // Every amount stays within this bound, so sums over a whole board and balances built
    // from them stay far from 32-bit overflow, and a negative card amount has a magnitude.
    static constexpr std::int32_t maxAmount = 1000000;
    static constexpr std::size_t minSquares = 25;
    static constexpr std::size_t startSquare = 0;
    static constexpr std::size_t prisonSquare = 24;

    static void Validate(const BoardContent& content);
    // startBalance and squares (board.json).
    static void ValidateBoard(const BoardContent& content);
    // Both decks (cards.json); teleport targets must be squares of a board of `squareCount`.
    static void ValidateDeck(const DeckDef& deck, std::size_t squareCount);

  private:
    static void ValidateSquare(const BoardContent& content, std::size_t index,
                               std::unordered_map<std::string, std::size_t>& names);
    static void ValidateDeed(const DeedDef& deed, const std::string& path);
    static void ValidateCards(const std::vector<CardDef>& cards, const char* deckName,
                              std::size_t squareCount);
    static void ValidateCard(const CardDef& card, const std::string& path, std::size_t squareCount);
};

}  // namespace aqar
