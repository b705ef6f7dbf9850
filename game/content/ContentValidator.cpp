/*
 * Checks the parsed records against the rules between values and throws a ContentError at the
 * first one broken. Validate takes the board first, then the decks, because teleport targets are
 * judged against the number of squares. On the board, the size is checked before the single
 * squares and the corners last, so later steps can build on what earlier ones have established.
 * Each check is given the path of its entry, and BoardFail or CardsFail adds the file it belongs
 * to. Nothing is changed or kept: the only state is the table of deed names that lives for one
 * ValidateBoard call.
 */
#include "game/content/ContentValidator.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "game/content/ContentError.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentNames.h"
#include "game/content/ContentText.h"

namespace aqar {

namespace {

[[noreturn]] void BoardFail(const std::string& entry, const std::string& problem) {
    throw ContentError(kBoardFile, entry, problem);
}

[[noreturn]] void CardsFail(const std::string& entry, const std::string& problem) {
    throw ContentError(kCardsFile, entry, problem);
}

bool IsOwnable(SquareType type) {
    // ValidateSquare uses this in both directions: these types must have a deed, and the others
    // must not.
    return type == SquareType::PROPERTY || type == SquareType::GAS_STATION;
}

void CheckAmount(std::int32_t value, const std::string& entry) {
    // Zero is allowed, so an amount lies from 0 to maxAmount, both included. Card amounts may be
    // negative and have their own check in ValidateActions.
    if (value < 0) BoardFail(entry, "must not be negative, found " + std::to_string(value));
    if (value > ContentValidator::maxAmount) {
        BoardFail(entry, "must be at most " + std::to_string(ContentValidator::maxAmount) +
                             ", found " + std::to_string(value));
    }
}

void CheckNotBelow(std::int32_t value, std::int32_t floor, const char* floorName,
                   const std::string& entry) {
    // Equal values pass, so two neighbouring prices may be the same.
    if (value >= floor) return;
    BoardFail(entry, std::string("must not be below ") + floorName + " (" + std::to_string(floor) +
                         "), found " + std::to_string(value));
}

// Names and card texts show on tiles and cards: printable, not blank, short enough to read.
void CheckText(const std::string& text, std::size_t maxLength, const char* shownOn,
               void (*fail)(const std::string&, const std::string&), const std::string& entry) {
    // The checks build on each other, and fail ends the call by throwing, though its pointer type
    // does not say so. Empty text would also count as blank, so it is caught first to get its own
    // message.
    if (text.empty()) fail(entry, "must not be empty");
    if (auto bad = ContentText::FirstUnprintable(text))
        fail(entry, "must not hold the control character " + ContentText::CodePointName(*bad));
    if (ContentText::IsBlank(text)) fail(entry, "must not be blank");
    // The count is right only for well-formed UTF-8, which the FirstUnprintable check above has
    // ensured by reporting malformed bytes.
    const std::size_t length = ContentText::CodePoints(text);
    if (length <= maxLength) return;
    fail(entry, "is " + std::to_string(length) + " characters long, " + shownOn +
                    " shows at most " + std::to_string(maxLength));
}

bool IsMoving(Card_Action action) {
    return action == Card_Action::TELLEPORT || action == Card_Action::JAIL;
}

}  // namespace

void ContentValidator::Validate(const BoardContent& content) {
    ValidateBoard(content);
    // By now the square count is known to lie between minSquares and maxSquares.
    ValidateDeck(content.cardDeck, content.squares.size());
}

void ContentValidator::ValidateBoard(const BoardContent& content) {
    CheckAmount(content.startBalance, "startBalance");
    // The lower bound guarantees that index prisonSquare (24) exists. On a shorter board
    // ValidateSquare would never reach that index, and the missing prison would go unnoticed
    // there.
    if (content.squares.size() < minSquares) {
        BoardFail("squares", "needs at least " + std::to_string(minSquares) + " squares, found " +
                                 std::to_string(content.squares.size()));
    }
    // Four corners with 12 squares after each give 4 * (12 + 1) = 52 as the largest board.
    if (content.squares.size() > maxSquares) {
        BoardFail("squares", "holds at most " + std::to_string(maxSquares) + " squares (" +
                                 std::to_string(maxSideSquares) +
                                 " on each side between the corners), found " +
                                 std::to_string(content.squares.size()));
    }
    // Shared by all squares of this call, from deed name to the index that used it first.
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < content.squares.size(); ++i) ValidateSquare(content, i, names);
    // Runs after the squares because it counts on square 0 being START, which ValidateSquare has
    // checked.
    ValidateCorners(content.squares);
}

// The layout turns a quarter at every corner, so only four of them close the board.
void ContentValidator::ValidateCorners(const std::vector<SquareDef>& squares) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (IsCornerType(squares[i].squareType)) at.push_back(i);
    if (at.size() != corners) {
        std::string list;
        // Lists at most six positions to keep the message short: with eight corners it shows six
        // indices and then the dots, with none it ends at the count.
        for (std::size_t k = 0; k < at.size() && k < 6; ++k)
            list += (k ? ", " : ": ") + std::to_string(at[k]);
        if (at.size() > 6) list += ", ...";
        BoardFail("squares", "needs exactly 4 corner squares (START, CLUB, PRISON, BUS), found " +
                                 std::to_string(at.size()) + list);
    }
    for (std::size_t k = 0; k < corners; ++k) {
        // The last side ends at the end of the list, where the board closes on square 0. No wrap
        // is needed, because the first corner is square 0 itself.
        const std::size_t next = k + 1 < corners ? at[k + 1] : squares.size();
        // Neither corner is counted: with corners at 0, 10, 24 and 37, the second side holds 24 -
        // 10 - 1 = 13 squares, one too many, and the error names square 10.
        const std::size_t between = next - at[k] - 1;
        if (between <= maxSideSquares) continue;
        BoardFail(ContentJson::Element("squares", at[k]),
                  "the side from this corner holds " + std::to_string(between) +
                      " squares before the next, at most " + std::to_string(maxSideSquares) +
                      " fit");
    }
}

void ContentValidator::ValidateSquare(const BoardContent& content, std::size_t index,
                                      std::unordered_map<std::string, std::size_t>& names) {
    const std::string path = ContentJson::Element("squares", index);
    const SquareDef& square = content.squares[index];
    auto requireType = [&](SquareType wanted) {
        if (square.squareType == wanted) return;
        BoardFail(path, "squareType must be " + ContentName(wanted) + ", found " +
                            ContentName(square.squareType));
    };
    // Two positions are fixed whatever else the board holds. Other squares may take any type here,
    // but ValidateCorners still limits how many corners there are.
    if (index == startSquare) requireType(SquareType::START);
    if (index == prisonSquare) requireType(SquareType::PRISON);
    const std::string deedPath = ContentJson::Member(path, "property");
    if (IsOwnable(square.squareType) && !square.property)
        BoardFail(deedPath,
                  "missing, a " + ContentName(square.squareType) + " square needs a deed");
    if (!IsOwnable(square.squareType) && square.property) {
        BoardFail(deedPath, "only PROPERTY and GAS_STATION squares have a deed, this one is " +
                                ContentName(square.squareType));
    }
    // After the two checks above, a missing deed means a square that cannot be owned, so nothing
    // is left to check.
    if (!square.property) return;
    ValidateDeed(*square.property, deedPath);
    // Squares match ownership broadcasts by deed name, so two deeds may not share one.
    const std::string& name = square.property->propertyName;
    // emplace leaves an existing entry as it is, so on a duplicate earlier still points to the
    // first square with that name, which the message quotes.
    auto [earlier, fresh] = names.emplace(name, index);
    if (fresh) return;
    BoardFail(ContentJson::Member(deedPath, "propertyName"),
              "\"" + ContentJson::Shorten(name) + "\" already names " +
                  ContentJson::Element("squares", earlier->second));
}

void ContentValidator::ValidateDeed(const DeedDef& deed, const std::string& path) {
    auto at = [&](const char* field) { return ContentJson::Member(path, field); };
    CheckText(deed.propertyName, maxNameLength, "a tile", BoardFail, at("propertyName"));
    const std::pair<const char*, std::int32_t> amounts[] = {
        {"price", deed.price},
        {"mortgage", deed.mortgage},
        {"rent", deed.rent},
        {"garageRent", deed.garageRent},
        {"loungeRent", deed.loungeRent},
        {"marketRent", deed.marketRent},
        {"garagePrice", deed.garagePrice},
        {"loungePrice", deed.loungePrice},
        {"marketPrice", deed.marketPrice},
    };
    // Every amount is bounded before the prices are compared, so a negative price is reported as
    // such and not as being below another one.
    for (const auto& [field, value] : amounts) CheckAmount(value, at(field));
    // The prices are cumulative totals; each rung costs the difference to the one below.
    CheckNotBelow(deed.loungePrice, deed.garagePrice, "garagePrice", at("loungePrice"));
    // With the check above this gives garage <= lounge <= market, so market needs no comparison
    // with garage. Prices of 100, 250 and 400 make the two upper rungs cost 150 each; a falling
    // price would make a rung's cost negative.
    CheckNotBelow(deed.marketPrice, deed.loungePrice, "loungePrice", at("marketPrice"));
}

void ContentValidator::ValidateDeck(const DeckDef& deck, std::size_t squareCount) {
    ValidateCards(deck.luckCards, "luckCards", squareCount);
    ValidateCards(deck.courtCards, "courtCards", squareCount);
}

void ContentValidator::ValidateCards(const std::vector<CardDef>& cards, const char* deckName,
                                     std::size_t squareCount) {
    // Both decks must hold a card; an empty one is refused even if the other is full.
    if (cards.empty()) CardsFail(deckName, "must hold at least one card");
    if (cards.size() > maxDeckCards) {
        CardsFail(deckName, "holds at most " + std::to_string(maxDeckCards) + " cards, found " +
                                std::to_string(cards.size()));
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
        ValidateCard(cards[i], ContentJson::Element(deckName, i), squareCount);
}

void ContentValidator::ValidateCard(const CardDef& card, const std::string& path,
                                    std::size_t squareCount) {
    CheckText(card.cardText, maxCardTextLength, "a card", CardsFail,
              ContentJson::Member(path, "cardText"));
    const std::string argsPath = ContentJson::Member(path, "args");
    if (card.actions.size() > maxCardActions) {
        CardsFail(ContentJson::Member(path, "actions"),
                  "a card takes at most " + std::to_string(maxCardActions) + " actions, found " +
                      std::to_string(card.actions.size()));
    }
    // ValidateActions reads args[i] for every action, so this has to hold before it is called.
    // Surplus arguments are accepted and not looked at, and a card without actions passes.
    if (card.args.size() < card.actions.size()) {
        CardsFail(argsPath, "needs one argument per action (" +
                                std::to_string(card.actions.size()) + " actions), found " +
                                std::to_string(card.args.size()));
    }
    ValidateActions(card, path, squareCount);
}

void ContentValidator::ValidateActions(const CardDef& card, const std::string& path,
                                       std::size_t squareCount) {
    const std::string argsPath = ContentJson::Member(path, "args");
    // Index of the card's moving action, once one is seen. It is kept as an index so that the
    // message can name the earlier action.
    std::optional<std::size_t> move;
    for (std::size_t i = 0; i < card.actions.size(); ++i) {
        const Card_Action action = card.actions[i];
        // Widened to 64 bits so that it compares as a signed number with the square count; against
        // a size_t, -1 would turn into a huge positive value.
        const std::int64_t arg = card.args[i];
        const std::string at = ContentJson::Element(argsPath, i);
        // A second slide would start while the first is under way: the token would land twice.
        if (IsMoving(action) && move) {
            CardsFail(ContentJson::Element(ContentJson::Member(path, "actions"), i),
                      ContentName(action) + " after " + ContentName(card.actions[*move]) +
                          ": a card moves the token at most once");
        }
        // Set only after the test above, otherwise an action would clash with itself. TELLEPORT
        // followed by JAIL fails at index 1, while TELLEPORT followed by CHANGE_BALANCE passes.
        if (IsMoving(action)) move = i;
        // Targets are zero-based: on a board of 30 squares 29 is the last valid one and 30 fails.
        // The argument of JAIL is not checked, though its place in args must be filled.
        if (action == Card_Action::TELLEPORT &&
            (arg < 0 || arg >= static_cast<std::int64_t>(squareCount))) {
            // The count is made signed before 1 is taken off, so a count of 0 passed to
            // ValidateDeck prints -1 and does not wrap around.
            CardsFail(at, "TELLEPORT target must be a square from 0 to " +
                              std::to_string(static_cast<std::int64_t>(squareCount) - 1) +
                              ", found " + std::to_string(arg));
        }
        // The bound is the same in both directions, from -1000000 to 1000000, because a card may
        // take money as well as give it.
        if (action == Card_Action::CHANGE_BALANCE && (arg < -maxAmount || arg > maxAmount)) {
            CardsFail(at, "CHANGE_BALANCE amount must lie between " + std::to_string(-maxAmount) +
                              " and " + std::to_string(maxAmount) + ", found " +
                              std::to_string(arg));
        }
    }
}

}  // namespace aqar
