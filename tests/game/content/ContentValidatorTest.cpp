/*
 * Checks the content validator through a table of small edits, each made to a fresh copy of the
 * embedded default content and each paired with the exact error text it must give. A rule that
 * must still pass carries the marker "(valid)" in place of a message, so accepted and refused
 * content go through the same comparison. The tests after the table break several things at once
 * to pin down which problem is reported first, and take one error apart into its file and entry.
 * Squares and cards are picked by index, so the expected texts hold only for the default board and
 * decks as they stand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentValidator.h"

namespace aqar {
namespace {

// Turns the outcome of a validation into one string that can be compared. Only ContentError is
// caught, so an exception of an unrelated type escapes and fails the test instead of passing for a
// message.
std::string ValidationError(const BoardContent& content) {
    try {
        ContentValidator::Validate(content);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(valid)";
}

// n Arabic letters, each one code point of two bytes.
std::string Letters(std::size_t n) {
    // The length limits count characters and not bytes: Letters(33) is 66 bytes long, yet the
    // expected message says 33 characters, and Letters(32) with its 64 bytes still fits a limit of
    // 32.
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += "ب";
    return text;
}

// One row of the table: edit changes the copy it is handed in place, and message is compared with
// the whole error text, so a change of wording in the validator shows up here.
struct Rule {
    const char* name;
    std::function<void(BoardContent&)> edit;
    const char* message;  // "(valid)" when the edit must pass
};

// Square 1 is the first property square and square 4 the first gas station of the default board.
DeedDef& Deed(BoardContent& c, std::size_t square = 1) {
    // The deed is dereferenced unchecked, so the square must have one. The reference points into
    // c.squares and must not be kept across a resize or insert.
    return *c.squares[square].property;
}

// Each edit should break one rule, or break its rule ahead of the others, because only one problem
// is reported. Cutting the board to 25 squares keeps the corners 0, 7, 17 and 24, so the layout
// passes and the first complaint is a luck card that teleports to square 31. Cutting it to 24 also
// loses the corner on 24, but the size is reported first.
const Rule kRules[] = {
    {"negative start balance", [](BoardContent& c) { c.startBalance = -1; },
     "board.json: startBalance: must not be negative, found -1"},
    {"zero start balance", [](BoardContent& c) { c.startBalance = 0; }, "(valid)"},
    {"24 squares", [](BoardContent& c) { c.squares.resize(24); },
     "board.json: squares: needs at least 25 squares, found 24"},
    {"25 squares strand a teleport", [](BoardContent& c) { c.squares.resize(25); },
     "cards.json: luckCards[5].args[0]: TELLEPORT target must be a square from 0 to 24, found 31"},
    {"no squares", [](BoardContent& c) { c.squares.clear(); },
     "board.json: squares: needs at least 25 squares, found 0"},
    {"start elsewhere", [](BoardContent& c) { std::swap(c.squares[0], c.squares[2]); },
     "board.json: squares[0]: squareType must be START, found COURT"},
    {"second start later: a fifth corner",
     [](BoardContent& c) {
         // Square 2 is overwritten and not inserted, so the later corners keep their indices and
         // the message can list 0, 2, 7, 17, 24.
         c.squares[2] = {SquareType::START, {}};
     },
     "board.json: squares: needs exactly 4 corner squares (START, CLUB, PRISON, BUS), found 5: 0, "
     "2, 7, 17, 24"},
    {"three corners", [](BoardContent& c) { c.squares[7].squareType = SquareType::LUCK; },
     "board.json: squares: needs exactly 4 corner squares (START, CLUB, PRISON, BUS), found 3: 0, "
     "17, 24"},
    {"side of 13",
     [](BoardContent& c) {
         // The default board has 34 squares and its last corner is 24. Four more make 38, so
         // squares 25 to 37 form a side of 13, one too many.
         c.squares.insert(c.squares.end(), 4, {SquareType::LUCK, {}});
     },
     "board.json: squares[24]: the side from this corner holds 13 squares before the next, at "
     "most 12 fit"},
    {"sides of 12",
     [](BoardContent& c) {
         // Three more squares make 37, so the last side runs from 25 to 36 and holds exactly the
         // 12 that are allowed.
         c.squares.insert(c.squares.end(), 3, {SquareType::LUCK, {}});
     },
     "(valid)"},
    {"ten thousand squares",
     [](BoardContent& c) {
         // The last side is far too long here as well, but the total is reported first. The bound
         // of 52 is 4 corners plus 4 sides of 12.
         c.squares.resize(10000, {SquareType::LUCK, {}});
     },
     "board.json: squares: holds at most 52 squares (12 on each side between the corners), found "
     "10000"},
    {"club on 24", [](BoardContent& c) { c.squares[24].squareType = SquareType::CLUB; },
     "board.json: squares[24]: squareType must be PRISON, found CLUB"},
    {"unknown square type",
     [](BoardContent& c) { c.squares[24].squareType = static_cast<SquareType>(99); },
     "board.json: squares[24]: squareType must be PRISON, found 99"},
    {"gas station without deed", [](BoardContent& c) { c.squares[4].property.reset(); },
     "board.json: squares[4].property: missing, a GAS_STATION square needs a deed"},
    {"deed on a luck square", [](BoardContent& c) { c.squares[10].property = Deed(c); },
     "board.json: squares[10].property: only PROPERTY and GAS_STATION squares have a deed, this "
     "one is LUCK"},
    {"empty name", [](BoardContent& c) { Deed(c).propertyName.clear(); },
     "board.json: squares[1].property.propertyName: must not be empty"},
    {"blank name", [](BoardContent& c) { Deed(c).propertyName = "   "; },
     "board.json: squares[1].property.propertyName: must not be blank"},
    {"name of wide spaces and a joiner",
     [](BoardContent& c) { Deed(c).propertyName = "\u00a0\u3000\u200d"; },
     "board.json: squares[1].property.propertyName: must not be blank"},
    {"name with a NUL", [](BoardContent& c) { Deed(c).propertyName = std::string("JAIL\0x", 6); },
     "board.json: squares[1].property.propertyName: must not hold the control character U+0000"},
    {"name over a tile", [](BoardContent& c) { Deed(c).propertyName = Letters(33); },
     "board.json: squares[1].property.propertyName: is 33 characters long, a tile shows at most "
     "32"},
    {"name of 6000 letters", [](BoardContent& c) { Deed(c).propertyName = Letters(6000); },
     "board.json: squares[1].property.propertyName: is 6000 characters long, a tile shows at "
     "most 32"},
    {"name filling a tile", [](BoardContent& c) { Deed(c).propertyName = Letters(32); }, "(valid)"},
    {"gas station named like a street",
     [](BoardContent& c) { Deed(c, 4).propertyName = Deed(c, 3).propertyName; },
     "board.json: squares[4].property.propertyName: \"حارة الياسمين\" already names squares[3]"},
    {"negative mortgage", [](BoardContent& c) { Deed(c).mortgage = -1; },
     "board.json: squares[1].property.mortgage: must not be negative, found -1"},
    {"lowest int", [](BoardContent& c) { Deed(c).marketRent = std::numeric_limits<int>::min(); },
     "board.json: squares[1].property.marketRent: must not be negative, found -2147483648"},
    {"amount above bound", [](BoardContent& c) { Deed(c).price = ContentValidator::maxAmount + 1; },
     "board.json: squares[1].property.price: must be at most 1000000, found 1000001"},
    {"amount at bound", [](BoardContent& c) { Deed(c).price = ContentValidator::maxAmount; },
     "(valid)"},
    {"lounge below garage", [](BoardContent& c) { Deed(c).loungePrice = Deed(c).garagePrice - 1; },
     "board.json: squares[1].property.loungePrice: must not be below garagePrice (50), found 49"},
    {"market below lounge", [](BoardContent& c) { Deed(c).marketPrice = 99; },
     "board.json: squares[1].property.marketPrice: must not be below loungePrice (100), found 99"},
    {"equal addon prices",
     [](BoardContent& c) { Deed(c).loungePrice = Deed(c).marketPrice = Deed(c).garagePrice; },
     "(valid)"},
    {"empty luck deck", [](BoardContent& c) { c.cardDeck.luckCards.clear(); },
     "cards.json: luckCards: must hold at least one card"},
    {"one card decks",
     [](BoardContent& c) {
         // Shrinking keeps card 0 of each deck, which is valid by itself, so this is the smallest
         // pair of decks that passes.
         c.cardDeck.luckCards.resize(1);
         c.cardDeck.courtCards.resize(1);
     },
     "(valid)"},
    {"empty card text", [](BoardContent& c) { c.cardDeck.courtCards[3].cardText.clear(); },
     "cards.json: courtCards[3].cardText: must not be empty"},
    {"card text over a card",
     [](BoardContent& c) { c.cardDeck.courtCards[3].cardText = Letters(241); },
     "cards.json: courtCards[3].cardText: is 241 characters long, a card shows at most 240"},
    {"card text filling a card",
     [](BoardContent& c) { c.cardDeck.courtCards[3].cardText = Letters(240); }, "(valid)"},
    {"card text with a tab", [](BoardContent& c) { c.cardDeck.luckCards[2].cardText += "\t"; },
     "cards.json: luckCards[2].cardText: must not hold the control character U+0009"},
    {"teleport twice",
     [](BoardContent& c) {
         // Both targets, 31 and 10, lie on the board, so the only thing left to refuse is the
         // second move.
         c.cardDeck.luckCards[5].actions = {Card_Action::TELLEPORT, Card_Action::TELLEPORT};
         c.cardDeck.luckCards[5].args = {31, 10};
     },
     "cards.json: luckCards[5].actions[1]: TELLEPORT after TELLEPORT: a card moves the token at "
     "most once"},
    {"teleport then prison",
     [](BoardContent& c) {
         // The balance change between the two moves shows that the check looks back over the whole
         // card and not just at the neighbouring action. The error points at index 2, where the
         // second move stands.
         c.cardDeck.luckCards[5].actions = {Card_Action::TELLEPORT, Card_Action::CHANGE_BALANCE,
                                            Card_Action::JAIL};
         c.cardDeck.luckCards[5].args = {31, 10, 0};
     },
     "cards.json: luckCards[5].actions[2]: JAIL after TELLEPORT: a card moves the token at most "
     "once"},
    {"prison twice",
     [](BoardContent& c) {
         // JAIL moves the token too, so two of them clash just as two teleports do.
         c.cardDeck.courtCards[1].actions = {Card_Action::JAIL, Card_Action::JAIL};
         c.cardDeck.courtCards[1].args = {0, 0};
     },
     "cards.json: courtCards[1].actions[1]: JAIL after JAIL: a card moves the token at most once"},
    {"nine actions",
     [](BoardContent& c) {
         // Nine arguments go with the nine actions, so the argument count is right and only the
         // limit of 8 is broken. JAIL_CARD does not count as a move, so repeating it raises no
         // other error.
         c.cardDeck.courtCards[5].actions.assign(9, Card_Action::JAIL_CARD);
         c.cardDeck.courtCards[5].args.assign(9, 0);
     },
     "cards.json: courtCards[5].actions: a card takes at most 8 actions, found 9"},
    {"deck of 101",
     [](BoardContent& c) { c.cardDeck.luckCards.resize(101, c.cardDeck.luckCards[0]); },
     "cards.json: luckCards: holds at most 100 cards, found 101"},
    {"args fewer than actions", [](BoardContent& c) { c.cardDeck.luckCards[7].args.pop_back(); },
     "cards.json: luckCards[7].args: needs one argument per action (2 actions), found 1"},
    {"args beyond actions", [](BoardContent& c) { c.cardDeck.luckCards[0].args.push_back(9); },
     "(valid)"},
    {"no actions at all",
     [](BoardContent& c) {
         // Both lists are emptied together, since clearing only args would leave an action without
         // its argument. A card that does nothing is accepted.
         c.cardDeck.courtCards[0].actions.clear();
         c.cardDeck.courtCards[0].args.clear();
     },
     "(valid)"},
    {"teleport past the board",
     [](BoardContent& c) {
         // The board has squares 0 to 33, so 34 is the first index past its end.
         c.cardDeck.courtCards[0].actions = {Card_Action::TELLEPORT};
         c.cardDeck.courtCards[0].args = {34};
     },
     "cards.json: courtCards[0].args[0]: TELLEPORT target must be a square from 0 to 33, found 34"},
    {"teleport below zero",
     [](BoardContent& c) {
         // The lower edge: -1 is refused as the first value below square 0.
         c.cardDeck.courtCards[0].actions = {Card_Action::TELLEPORT};
         c.cardDeck.courtCards[0].args = {-1};
     },
     "cards.json: courtCards[0].args[0]: TELLEPORT target must be a square from 0 to 33, found -1"},
    {"teleport to the last square",
     [](BoardContent& c) {
         // The upper edge from the inside: 33 is the last square and must pass.
         c.cardDeck.courtCards[0].actions = {Card_Action::TELLEPORT};
         c.cardDeck.courtCards[0].args = {33};
     },
     "(valid)"},
    {"jail ignores its argument", [](BoardContent& c) { c.cardDeck.courtCards[1].args = {-7}; },
     "(valid)"},
    {"fine without a magnitude",
     [](BoardContent& c) { c.cardDeck.courtCards[0].args = {std::numeric_limits<int>::min()}; },
     "cards.json: courtCards[0].args[0]: CHANGE_BALANCE amount must lie between -1000000 and "
     "1000000, found -2147483648"},
    {"largest fine", [](BoardContent& c) { c.cardDeck.courtCards[0].args = {-1000000}; },
     "(valid)"},
    {"luck typed as court",
     [](BoardContent& c) { c.cardDeck.luckCards[0].type = Chance_Card_type::COURT; }, "(valid)"},
};

// Runs the whole table. The expectation is not fatal, so one broken rule does not hide the rules
// after it.
TEST(ContentValidator, RulesNameFileEntryAndProblem) {
    // Loaded once and never edited; each rule works on its own copy, so no edit leaks into the
    // next rule.
    const BoardContent base = ContentLoader::LoadEmbedded();
    for (const Rule& rule : kRules) {
        // Adds the rule's name to a failure, which would otherwise show only two strings from
        // somewhere in the loop.
        SCOPED_TRACE(rule.name);
        BoardContent content = base;
        rule.edit(content);
        EXPECT_EQ(ValidationError(content), rule.message);
    }
}

// Three problems are planted in the reverse of the order they are expected to be found in. Board
// problems come before card problems, and lower squares before higher ones, so square 5 is named
// ahead of square 33 and the empty luck deck.
TEST(ContentValidator, FirstProblemInFileOrderWins) {
    BoardContent content = ContentLoader::LoadEmbedded();
    content.cardDeck.luckCards.clear();
    Deed(content, 33).rent = -1;
    Deed(content, 5).price = -1;
    EXPECT_EQ(ValidationError(content),
              "board.json: squares[5].property.price: must not be negative, found -1");
}

TEST(ContentValidator, ProblemAtSquareZeroIsReportedBeforeLaterSquares) {
    BoardContent content = ContentLoader::LoadEmbedded();
    // This also leaves only three corners, yet the message is about the start square, so that
    // check comes before the corner count as well as before the deed on square 1.
    content.squares[0].squareType = SquareType::LUCK;
    Deed(content).rent = -1;
    EXPECT_EQ(ValidationError(content),
              "board.json: squares[0]: squareType must be START, found LUCK");
}

TEST(ContentValidator, ErrorKeepsItsPartsAndStaysOneLine) {
    BoardContent content = ContentLoader::LoadEmbedded();
    // Square 4 is a gas station, so it has a deed whose name can be changed.
    Deed(content, 4).propertyName = "a\nb";
    try {
        ContentValidator::Validate(content);
        // Reached only when Validate returns without throwing; without it the test would pass with
        // no check made.
        FAIL() << "a name holding a newline passed";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "board.json");
        EXPECT_EQ(e.entry(), "squares[4].property.propertyName");
        // The message must not repeat the name's raw newline, or a single error would spread over
        // two lines of a log.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace aqar
