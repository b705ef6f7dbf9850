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
    // The board is laid out as four sides between four corner squares; past this many squares
    // on a side its tiles and their names are too small to read in the start view.
    static constexpr std::size_t corners = 4;
    static constexpr std::size_t maxSideSquares = 12;
    static constexpr std::size_t maxSquares = corners * (maxSideSquares + 1);
    // In code points: a deed's name set on two lines still reads on its tile at half size, a
    // card's text fills the card's message box at two thirds of its size.
    static constexpr std::size_t maxNameLength = 32;
    static constexpr std::size_t maxCardTextLength = 240;
    static constexpr std::size_t maxDeckCards = 100;
    static constexpr std::size_t maxCardActions = 8;
    static constexpr std::size_t startSquare = 0;
    static constexpr std::size_t prisonSquare = 24;

    static void Validate(const BoardContent& content);
    // startBalance and squares (board.json).
    static void ValidateBoard(const BoardContent& content);
    // Both decks (cards.json); teleport targets must be squares of a board of `squareCount`.
    static void ValidateDeck(const DeckDef& deck, std::size_t squareCount);

  private:
    static void ValidateCorners(const std::vector<SquareDef>& squares);
    static void ValidateSquare(const BoardContent& content, std::size_t index,
                               std::unordered_map<std::string, std::size_t>& names);
    static void ValidateDeed(const DeedDef& deed, const std::string& path);
    static void ValidateCards(const std::vector<CardDef>& cards, const char* deckName,
                              std::size_t squareCount);
    static void ValidateCard(const CardDef& card, const std::string& path, std::size_t squareCount);
    static void ValidateActions(const CardDef& card, const std::string& path,
                                std::size_t squareCount);
};

}  // namespace aqar
