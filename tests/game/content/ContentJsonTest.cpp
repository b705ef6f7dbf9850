#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"

namespace aqar {
namespace {

using Json = nlohmann::ordered_json;

std::string LoadError(const std::map<std::string, std::string>& files) {
    try {
        ContentLoader::LoadFiles(files);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(loaded)";
}

// The shipped files, with one edit applied to the parsed JSON of one of them.
std::string ErrorAfterEdit(const char* file, const std::function<void(Json&)>& edit) {
    std::map<std::string, std::string> files = EmbeddedContent();
    Json doc = Json::parse(files.at(file));
    edit(doc);
    files[file] = doc.dump();
    return LoadError(files);
}

struct Edit {
    const char* name;
    const char* file;
    std::function<void(Json&)> edit;
    const char* message;
};

Json& Deed(Json& board) {
    return board["squares"][1]["property"];
}

TEST(ContentJson, WrongShapesAndTypesNameTheEntry) {
    const Edit edits[] = {
        {"fraction", "board.json", [](Json& b) { Deed(b)["price"] = 60.5; },
         "board.json: squares[1].property.price: must be a whole number, found 60.5"},
        {"whole float", "board.json", [](Json& b) { Deed(b)["price"] = 60.0; },
         "board.json: squares[1].property.price: must be a whole number, found 60.0"},
        {"beyond 32 bits", "board.json", [](Json& b) { Deed(b)["price"] = 2147483648LL; },
         "board.json: squares[1].property.price: must fit a 32-bit integer, found 2147483648"},
        {"below 32 bits", "board.json", [](Json& b) { b["startBalance"] = -2147483649LL; },
         "board.json: startBalance: must fit a 32-bit integer, found -2147483649"},
        {"huge unsigned", "board.json", [](Json& b) { Deed(b)["rent"] = 18446744073709551615ULL; },
         "board.json: squares[1].property.rent: must fit a 32-bit integer, found "
         "18446744073709551615"},
        {"boolean", "board.json", [](Json& b) { Deed(b)["rent"] = true; },
         "board.json: squares[1].property.rent: must be a whole number, found true"},
        {"null", "board.json", [](Json& b) { Deed(b)["propertyName"] = nullptr; },
         "board.json: squares[1].property.propertyName: must be a string, found null"},
        {"lower-case enum", "board.json", [](Json& b) { b["squares"][0]["squareType"] = "start"; },
         "board.json: squares[0].squareType: unknown SquareType \"start\""},
        {"enum as number", "board.json", [](Json& b) { Deed(b)["propertyColor"] = 2; },
         "board.json: squares[1].property.propertyColor: must be a string, found number 2"},
        {"squares not a list", "board.json", [](Json& b) { b["squares"] = Json::object(); },
         "board.json: squares: must be an array, found object"},
        {"square not an object", "board.json", [](Json& b) { b["squares"][3] = "LUCK"; },
         "board.json: squares[3]: must be an object, found string \"LUCK\""},
        {"root not an object", "board.json", [](Json& b) { b = Json::array(); },
         "board.json: must be an object, found array"},
        {"unknown top field", "board.json", [](Json& b) { b["version"] = 2; },
         "board.json: version: unknown field"},
        {"missing top field", "board.json", [](Json& b) { b.erase("startBalance"); },
         "board.json: startBalance: missing"},
        {"unknown action", "cards.json", [](Json& c) { c["luckCards"][0]["actions"][0] = "WIN"; },
         "cards.json: luckCards[0].actions[0]: unknown Card_Action \"WIN\""},
        {"unknown card type", "cards.json", [](Json& c) { c["courtCards"][2]["type"] = "FATE"; },
         "cards.json: courtCards[2].type: unknown Chance_Card_type \"FATE\""},
        {"argument as text", "cards.json", [](Json& c) { c["luckCards"][0]["args"][0] = "150"; },
         "cards.json: luckCards[0].args[0]: must be a whole number, found string \"150\""},
        {"missing args", "cards.json", [](Json& c) { c["courtCards"][0].erase("args"); },
         "cards.json: courtCards[0].args: missing"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(ErrorAfterEdit(e.file, e.edit), e.message);
    }
}

TEST(ContentJson, UnknownFieldIsReportedBeforeTheMissingOneItMisspells) {
    EXPECT_EQ(ErrorAfterEdit("board.json",
                             [](Json& b) {
                                 Deed(b).erase("garagePrice");
                                 Deed(b)["garagPrice"] = 50;
                             }),
              "board.json: squares[1].property.garagPrice: unknown field");
}

TEST(ContentJson, TextLevelFaultsAreMalformedOrRepeated) {
    std::map<std::string, std::string> files = EmbeddedContent();
    auto withBoard = [&](const std::string& text) {
        auto copy = files;
        copy["board.json"] = text;
        return LoadError(copy);
    };
    EXPECT_EQ(withBoard("").rfind("board.json: malformed JSON at line 1, column 1:", 0), 0u);
    EXPECT_EQ(withBoard("{\"startBalance\": 1200} trailing").rfind("board.json: malformed JSON", 0),
              0u);
    EXPECT_EQ(withBoard("{\"squares\": [{\"squareType\": \"\xff\"}]}")
                  .rfind("board.json: malformed JSON", 0),
              0u);
    EXPECT_EQ(
        withBoard("{\"startBalance\": 1, \"squares\": [{}, {\"a\": [{\"b\": 1, \"b\": 2}]}]}"),
        "board.json: squares[1].a[0].b: field appears more than once");
    // Keys that repeat in different objects are not duplicates.
    EXPECT_EQ(withBoard("{\"startBalance\": -1, \"squares\": [{\"squareType\": \"START\"}, "
                        "{\"squareType\": \"START\"}]}"),
              "board.json: startBalance: must not be negative, found -1");
}

TEST(ContentJson, ByteOrderMarkAndArabicSurviveLoading) {
    std::map<std::string, std::string> files = EmbeddedContent();
    const BoardContent plain = ContentLoader::LoadFiles(files);
    files["board.json"] = "\xEF\xBB\xBF" + files["board.json"];
    EXPECT_EQ(ContentLoader::LoadFiles(files), plain);
}

TEST(ContentJson, LongQuotedTextIsCutOnACharacterBoundary) {
    // One ASCII byte, then two-byte letters: a cut at an even length falls inside a letter.
    std::string name = "X";
    for (int i = 0; i < 40; ++i) name += "ب";
    std::string message =
        ErrorAfterEdit("board.json", [&](Json& b) { b["squares"][0]["squareType"] = name; });
    EXPECT_LT(message.size(), 120u);
    EXPECT_NE(message.find("...\""), std::string::npos);
    EXPECT_NO_THROW((void)Json(message).dump());  // dump refuses broken UTF-8
}

}  // namespace
}  // namespace aqar
