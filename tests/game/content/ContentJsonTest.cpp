/*
 * Feeds altered copies of the shipped content to the loader in memory and compares the error it
 * gives. ErrorAfterEdit changes the parsed JSON, which suits wrong types, names and missing
 * fields. ErrorAfterTextEdit changes the raw text, for numbers and bytes that a parsed document
 * cannot carry. Both start from a fresh copy of the embedded files and end in LoadError, which
 * turns the exception into a string. Besides the wording, the tests check that a message stays a
 * single line of valid UTF-8 even when it quotes bad input.
 */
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

// Returns the error's text, or a marker if the files load, so an edit that is wrongly accepted
// shows up as a readable mismatch. Only ContentError is caught; another exception fails the test.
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
    // A local copy, so one edit cannot leak into the next.
    std::map<std::string, std::string> files = EmbeddedContent();
    Json doc = Json::parse(files.at(file));
    edit(doc);
    // The ordered JSON type keeps the fields in their file order, but dump writes everything on
    // one line. Tests that expect a line and column therefore have to edit the text instead.
    files[file] = doc.dump();
    return LoadError(files);
}

// One case: name only labels a failure, file is the file to change, and message is the full error
// expected.
struct Edit {
    const char* name;
    const char* file;
    std::function<void(Json&)> edit;
    const char* message;
};

// Returns a reference into the document, so an assignment through it changes the board. The
// expected messages name this entry as squares[1].property.
Json& Deed(Json& board) {
    return board["squares"][1]["property"];
}

TEST(ContentJson, WrongShapesAndTypesNameTheEntry) {
    // The numeric rows sit on the edges. A 32-bit integer runs from -2147483648 to 2147483647, so
    // the rows go one past each end. 18446744073709551615 is the largest unsigned 64-bit value and
    // would turn into -1 if it were read as signed, giving a wrong complaint about a negative
    // amount. 60.0 is refused although its value is whole, because the type written in the file
    // decides.
    const Edit edits[] = {
        {"fraction", "board.json", [](Json& b) { Deed(b)["price"] = 60.5; },
         "board.json: squares[1].property.price: must be a whole number, found 60.5"},
        {"whole float", "board.json", [](Json& b) { Deed(b)["price"] = 60.0; },
         "board.json: squares[1].property.price: must be a whole number, found 60.0"},
        {"beyond 32 bits", "board.json", [](Json& b) { Deed(b)["price"] = 2147483648LL; },
         "board.json: squares[1].property.price: out of range, must fit a 32-bit integer, found "
         "2147483648"},
        {"below 32 bits", "board.json", [](Json& b) { b["startBalance"] = -2147483649LL; },
         "board.json: startBalance: out of range, must fit a 32-bit integer, found -2147483649"},
        {"huge unsigned", "board.json", [](Json& b) { Deed(b)["rent"] = 18446744073709551615ULL; },
         "board.json: squares[1].property.rent: out of range, must fit a 32-bit integer, found "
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
                                 // The edit leaves two faults, garagePrice missing and garagPrice
                                 // unknown. Reporting the unknown one first points the reader at
                                 // the misspelt word itself.
                                 Deed(b).erase("garagePrice");
                                 Deed(b)["garagPrice"] = 50;
                             }),
              "board.json: squares[1].property.garagPrice: unknown field");
}

TEST(ContentJson, TextLevelFaultsAreMalformedOrRepeated) {
    std::map<std::string, std::string> files = EmbeddedContent();
    // Replaces only the board in a new copy; the cards stay as shipped, so the error comes from
    // the text given.
    auto withBoard = [&](const std::string& text) {
        auto copy = files;
        copy["board.json"] = text;
        return LoadError(copy);
    };
    // An empty file fails at the very first position. Only the start of the line is compared,
    // which leaves the parser's own wording free to change.
    EXPECT_EQ(withBoard("").rfind("board.json: malformed JSON at line 1, column 1:", 0), 0u);
    EXPECT_EQ(withBoard("{\"startBalance\": 1200} trailing").rfind("board.json: malformed JSON", 0),
              0u);
    // The byte FF cannot occur in valid UTF-8, so a string holding it is malformed even though its
    // quotes and brackets match.
    EXPECT_EQ(withBoard("{\"squares\": [{\"squareType\": \"\xff\"}]}")
                  .rfind("board.json: malformed JSON", 0),
              0u);
    // The squares here also lack their required fields, yet the repeated key is what gets
    // reported: repeats are found before the fields are checked. The path shows that nested
    // objects inside arrays are covered.
    EXPECT_EQ(
        withBoard("{\"startBalance\": 1, \"squares\": [{}, {\"a\": [{\"b\": 1, \"b\": 2}]}]}"),
        "board.json: squares[1].a[0].b: field appears more than once");
    // Keys that repeat in different objects are not duplicates.
    EXPECT_EQ(withBoard("{\"startBalance\": -1, \"squares\": [{\"squareType\": \"START\"}, "
                        "{\"squareType\": \"START\"}]}"),
              "board.json: startBalance: must not be negative, found -1");
}

// The shipped file with its first `from` replaced by `to`, as text: for what cannot be written
// through a parsed document.
std::string ErrorAfterTextEdit(const char* file, const std::string& from, const std::string& to) {
    std::map<std::string, std::string> files = EmbeddedContent();
    std::string& text = files.at(file);
    const std::size_t at = text.find(from);
    // If the shipped text no longer holds the words to replace, the result says so. Without this
    // the unedited file would load and the failure would not show why.
    if (at == std::string::npos) return "(no " + from + " in " + file + ")";
    text.replace(at, from.size(), to);
    return LoadError(files);
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One line of valid UTF-8 with no control character, whatever the file held.
void ExpectCleanLine(const std::string& message) {
    EXPECT_NO_THROW((void)Json(message).dump()) << message;  // dump refuses broken UTF-8
    // Read as unsigned char, because the bytes of Arabic letters are 0x80 and above. As a signed
    // char they would be negative and count as control characters.
    for (unsigned char c : message) EXPECT_FALSE(c < 0x20 || c == 0x7F) << message;
}

TEST(ContentJson, HostileTextIsOneCleanLineNamingTheEntry) {
    // Far deeper than the limit, so a parser that recursed without counting levels could run out
    // of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The depth rows count steps in the path: deep and 31 indexes make 32, and so do deep, a and
    // 30 indexes. 18446744073709551616 is one more than an unsigned 64-bit integer can hold, yet
    // the message must keep all its digits. It and -1e19 fit a double, so they fail the 32-bit
    // range, while 1e400 and -1E999 fit no number type here. In the last rows the JSON escapes
    // decode to real control and direction characters, which the message must write out as escapes
    // again.
    struct TextEdit {
        const char* file;
        std::string from, to;
        std::string message;
    } edits[] = {
        // A deep value with a member after it: the parser must stop before its stack does.
        {"board.json", "\"squares\"", "\"deep\": " + deep + ", \"squares\"",
         "board.json: deep" + Repeat("[0]", 31) + ": nested deeper than 32 levels"},
        {"cards.json", "\"luckCards\"", "\"deep\": {\"a\": " + deep + "}, \"luckCards\"",
         "cards.json: deep.a" + Repeat("[0]", 30) + ": nested deeper than 32 levels"},
        {"board.json", "\"price\": 60,", "\"price\": 1e400,",
         "board.json: squares[1].property.price: number out of range: 1e400"},
        {"cards.json", "[80]", "[-1E999]",
         "cards.json: luckCards[0].args[0]: number out of range: -1E999"},
        {"cards.json", "[80]", "[7, -1E999]",
         "cards.json: luckCards[0].args[1]: number out of range: -1E999"},
        {"board.json", "\"price\": 60,", "\"price\": 18446744073709551616,",
         "board.json: squares[1].property.price: out of range, must fit a 32-bit integer, found "
         "18446744073709551616"},
        {"board.json", "\"rent\": 25,", "\"rent\": -1e19,",
         "board.json: squares[1].property.rent: out of range, must fit a 32-bit integer, found "
         "-1e+19"},
        {"board.json", "\"START\"", "\"JAIL\\u0000\\u001b[2J\\n!\"",
         "board.json: squares[0].squareType: unknown SquareType \"JAIL\\u0000\\u001B[2J\\u000A!\""},
        {"board.json", "\"START\"", "\"\\u202eTRATS\"",
         "board.json: squares[0].squareType: unknown SquareType \"\\u202ETRATS\""},
    };
    for (const TextEdit& e : edits) {
        // Cut short because the expected text of the nesting rows is long.
        SCOPED_TRACE(e.message.substr(0, 60));
        const std::string message = ErrorAfterTextEdit(e.file, e.from, e.to);
        // The exact match is what covers the direction override U+202E: it is no control byte, so
        // ExpectCleanLine alone would let it through.
        EXPECT_EQ(message, e.message);
        ExpectCleanLine(message);
    }
}

TEST(ContentJson, RawBytesOfAMalformedFileAreEscapedInItsLine) {
    const std::string message = ErrorAfterTextEdit("board.json", "\"startBalance\": 1200",
                                                   "\"startBalance\": \xff\xfe\x01");
    // Column 19 is the first bad byte: two spaces of indent and the 16 characters of the key, its
    // colon and a space come before it.
    EXPECT_EQ(message.rfind("board.json: malformed JSON at line 2, column 19:", 0), 0u) << message;
    EXPECT_NE(message.find("\\xFF"), std::string::npos) << message;
    ExpectCleanLine(message);
}

TEST(ContentJson, ByteOrderMarkAndArabicSurviveLoading) {
    std::map<std::string, std::string> files = EmbeddedContent();
    // Loaded before the mark is added, as the content to compare with.
    const BoardContent plain = ContentLoader::LoadFiles(files);
    // These three bytes are the UTF-8 byte order mark, which some editors put at the start of a
    // file. It must neither break parsing nor change the result.
    files["board.json"] = "\xEF\xBB\xBF" + files["board.json"];
    EXPECT_EQ(ContentLoader::LoadFiles(files), plain);
}

TEST(ContentJson, LongQuotedTextIsCutOnACharacterBoundary) {
    // One ASCII byte, then two-byte letters: a cut at an even length falls inside a letter.
    std::string name = "X";
    for (int i = 0; i < 40; ++i) name += "ب";
    std::string message =
        ErrorAfterEdit("board.json", [&](Json& b) { b["squares"][0]["squareType"] = name; });
    // The name is 1 + 40 * 2 = 81 bytes. Quoted whole, after the 54 characters that lead up to it,
    // it would make a line of 137 bytes, so staying under 120 shows that it was cut.
    EXPECT_LT(message.size(), 120u);
    // The dots before the closing quote tell the reader that the text was shortened.
    EXPECT_NE(message.find("...\""), std::string::npos);
    EXPECT_NO_THROW((void)Json(message).dump());  // dump refuses broken UTF-8
}

}  // namespace
}  // namespace aqar
