#include "game/content/ContentValidator.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "game/content/ContentError.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentNames.h"

namespace aqar {

namespace {

[[noreturn]] void BoardFail(const std::string& entry, const std::string& problem) {
    throw ContentError(kBoardFile, entry, problem);
}

[[noreturn]] void CardsFail(const std::string& entry, const std::string& problem) {
    throw ContentError(kCardsFile, entry, problem);
}

bool IsOwnable(SquareType type) {
    return type == SquareType::PROPERTY || type == SquareType::GAS_STATION;
}

void CheckAmount(std::int32_t value, const std::string& entry) {
    if (value < 0) BoardFail(entry, "must not be negative, found " + std::to_string(value));
    if (value > ContentValidator::maxAmount) {
        BoardFail(entry, "must be at most " + std::to_string(ContentValidator::maxAmount) +
                             ", found " + std::to_string(value));
    }
}

void CheckNotBelow(std::int32_t value, std::int32_t floor, const char* floorName,
                   const std::string& entry) {
    if (value >= floor) return;
    BoardFail(entry, std::string("must not be below ") + floorName + " (" + std::to_string(floor) +
                         "), found " + std::to_string(value));
}

}  // namespace

void ContentValidator::Validate(const BoardContent& content) {
    ValidateBoard(content);
    ValidateDeck(content.cardDeck, content.squares.size());
}

void ContentValidator::ValidateBoard(const BoardContent& content) {
    CheckAmount(content.startBalance, "startBalance");
    if (content.squares.size() < minSquares) {
        BoardFail("squares", "needs at least " + std::to_string(minSquares) + " squares, found " +
                                 std::to_string(content.squares.size()));
    }
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < content.squares.size(); ++i) ValidateSquare(content, i, names);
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
    if (!square.property) return;
    ValidateDeed(*square.property, deedPath);
    // Squares match ownership broadcasts by deed name, so two deeds may not share one.
    const std::string& name = square.property->propertyName;
    auto [earlier, fresh] = names.emplace(name, index);
    if (fresh) return;
    BoardFail(ContentJson::Member(deedPath, "propertyName"),
              "\"" + ContentJson::Shorten(name) + "\" already names " +
                  ContentJson::Element("squares", earlier->second));
}

void ContentValidator::ValidateDeed(const DeedDef& deed, const std::string& path) {
    auto at = [&](const char* field) { return ContentJson::Member(path, field); };
    if (deed.propertyName.empty()) BoardFail(at("propertyName"), "must not be empty");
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
    for (const auto& [field, value] : amounts) CheckAmount(value, at(field));
    // The prices are cumulative totals; each rung costs the difference to the one below.
    CheckNotBelow(deed.loungePrice, deed.garagePrice, "garagePrice", at("loungePrice"));
    CheckNotBelow(deed.marketPrice, deed.loungePrice, "loungePrice", at("marketPrice"));
}

void ContentValidator::ValidateDeck(const DeckDef& deck, std::size_t squareCount) {
    ValidateCards(deck.luckCards, "luckCards", squareCount);
    ValidateCards(deck.courtCards, "courtCards", squareCount);
}

void ContentValidator::ValidateCards(const std::vector<CardDef>& cards, const char* deckName,
                                     std::size_t squareCount) {
    if (cards.empty()) CardsFail(deckName, "must hold at least one card");
    for (std::size_t i = 0; i < cards.size(); ++i)
        ValidateCard(cards[i], ContentJson::Element(deckName, i), squareCount);
}

void ContentValidator::ValidateCard(const CardDef& card, const std::string& path,
                                    std::size_t squareCount) {
    if (card.cardText.empty())
        CardsFail(ContentJson::Member(path, "cardText"), "must not be empty");
    const std::string argsPath = ContentJson::Member(path, "args");
    if (card.args.size() < card.actions.size()) {
        CardsFail(argsPath, "needs one argument per action (" +
                                std::to_string(card.actions.size()) + " actions), found " +
                                std::to_string(card.args.size()));
    }
    for (std::size_t i = 0; i < card.actions.size(); ++i) {
        const std::int64_t arg = card.args[i];
        const std::string at = ContentJson::Element(argsPath, i);
        if (card.actions[i] == Card_Action::TELLEPORT &&
            (arg < 0 || arg >= static_cast<std::int64_t>(squareCount))) {
            CardsFail(at, "TELLEPORT target must be a square from 0 to " +
                              std::to_string(static_cast<std::int64_t>(squareCount) - 1) +
                              ", found " + std::to_string(arg));
        }
        if (card.actions[i] == Card_Action::CHANGE_BALANCE &&
            (arg < -maxAmount || arg > maxAmount)) {
            CardsFail(at, "CHANGE_BALANCE amount must lie between " + std::to_string(-maxAmount) +
                              " and " + std::to_string(maxAmount) + ", found " +
                              std::to_string(arg));
        }
    }
}

}  // namespace aqar
