/*
 * Checks the board content that PrototypeContentLoader reads, first as the embedded default and
 * then as broken copies of it. The default is tested for its shape: a closed ring of squares, a
 * start on square 0, one club and a gas station deed. For the failures, the default JSON is
 * parsed, one edit is made, and the text goes back through Parse, whose ContentError message must
 * match word for word. Both halves lean on the embedded board, so moving its squares or deeds
 * shifts the indices named in the messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/prototype/PrototypeContentLoader.h"

using aqar::PrototypeContentLoader;
using aqar::SqaureType;
using Json = nlohmann::ordered_json;

namespace {
Json DefaultJson() {
    return Json::parse(aqar::EmbeddedContent().at(PrototypeContentLoader::kFile));
}

// Turns the outcome of a parse into text so that success and failure can be compared alike. Only
// ContentError is caught; another exception type leaves the helper and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        PrototypeContentLoader::Parse(text);
    } catch (const aqar::ContentError& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

TEST(PrototypeContent, DefaultBoardIsARingOfSixteenWithTheGasStationAndOneClub) {
    const aqar::PrototypeContent c = PrototypeContentLoader::LoadEmbedded();
    ASSERT_EQ(c.squares.size(), 16u);
    // The ring has one cell per unit of its perimeter: bounds of 0 to 5 by 0 to 3 give 2 * (5 + 3)
    // = 16.
    EXPECT_EQ(2 * ((c.maxX - c.minX) + (c.maxY - c.minY)), 16);
    EXPECT_EQ(c.squares[0].position, c.startLocation);
    std::set<std::pair<int, int>> cells;
    for (const auto& s : c.squares) {
        const bool onEdge = s.position.x == c.minX || s.position.x == c.maxX ||
                            s.position.y == c.minY || s.position.y == c.maxY;
        EXPECT_TRUE(onEdge) << s.name;
        cells.insert({s.position.x, s.position.y});
    }
    // The set drops repeated cells, so 16 entries, each on the edge, mean the squares fill the
    // whole ring without a gap.
    EXPECT_EQ(cells.size(), 16u) << "every square has a cell of its own";
    EXPECT_EQ(std::count_if(c.squares.begin(), c.squares.end(),
                            [](const auto& s) { return s.type == SqaureType::CLUB; }),
              1);
    EXPECT_TRUE(std::any_of(c.properties.begin(), c.properties.end(),
                            [](const auto& p) { return p.name == "Gas Station"; }));
    EXPECT_GT(c.startMoney, 0);
}

TEST(PrototypeContent, BrokenFilesNameTheEntryAndTheProblem) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can't capture; they change the
        // JSON they are handed in place.
        void (*edit)(Json&);
        const char* message;
    };
    const Case cases[] = {
        {"square count off the edge", [](Json& j) { j["squares"].erase(15); },
         "prototype/board.json: squares: must hold one square per unit of the bounds' edge (16), "
         "found 15"},
        {"flat bounds", [](Json& j) { j["bounds"]["maxY"] = 0; },
         "prototype/board.json: bounds.maxY: must be greater than minY"},
        {"start inside",
         [](Json& j) {
             j["startLocation"] = {{"x", 2}, {"y", 1}};
         },
         "prototype/board.json: startLocation: must lie on the edge of the bounds"},
        {"one player", [](Json& j) { j["players"] = {"Solo"}; },
         "prototype/board.json: players: must list 2 to 4 players, found 1"},
        {"same name twice", [](Json& j) { j["players"][1] = "Player 1"; },
         "prototype/board.json: players[1]: repeats the name \"Player 1\""},
        {"empty name", [](Json& j) { j["players"][0] = ""; },
         "prototype/board.json: players[0]: must not be empty"},
        {"negative rent", [](Json& j) { j["properties"][0]["rent"] = -5; },
         "prototype/board.json: properties[0].rent: must be from 0 to 1000000"},
        {"unknown colour", [](Json& j) { j["properties"][0]["color"] = "GOLD"; },
         "prototype/board.json: properties[0].color: unknown Property_Color \"GOLD\""},
        {"unknown square type", [](Json& j) { j["squares"][3]["type"] = "HOTEL"; },
         "prototype/board.json: squares[3].type: unknown SqaureType \"HOTEL\""},
        {"deed square without a deed", [](Json& j) { j["squares"][1].erase("property"); },
         "prototype/board.json: squares[1].property: missing"},
        {"deed on a corner", [](Json& j) { j["squares"][0]["property"] = "Violet Lane"; },
         "prototype/board.json: squares[0].property: only property and gas station squares hold "
         "a deed"},
        {"unknown deed", [](Json& j) { j["squares"][1]["property"] = "Nowhere"; },
         "prototype/board.json: squares[1].property: unknown property \"Nowhere\""},
        {"deed twice", [](Json& j) { j["squares"][2]["property"] = "Violet Lane"; },
         "prototype/board.json: squares[2].property: property \"Violet Lane\" is already on "
         "another square"},
        {"club without rent", [](Json& j) { j["squares"][8].erase("rent"); },
         "prototype/board.json: squares[8].rent: missing"},
        {"second club",
         [](Json& j) {
             // The new club at index 3 is met before the default one at index 8, so the message
             // blames squares[8] and not the edited entry.
             j["squares"][3] = {
                 {"type", "CLUB"}, {"name", "Club 2"}, {"membershipCost", 1}, {"rent", 1}};
         },
         "prototype/board.json: squares[8]: a second club square"},
        {"unknown field", [](Json& j) { j["bonus"] = 1; },
         "prototype/board.json: bonus: unknown field"},
    };
    for (const Case& c : cases) {
        // A fresh parse for each case keeps an earlier edit from causing a later case's error.
        Json j = DefaultJson();
        c.edit(j);
        EXPECT_EQ(ErrorOf(j.dump()), c.message) << c.what;
    }
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(ErrorOf("{\"startMoney\": 1,").rfind("prototype/board.json: malformed JSON", 0), 0u);
}
