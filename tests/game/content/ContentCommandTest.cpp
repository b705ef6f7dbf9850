/*
 * Runs the content check on whole folders and compares its status and both output texts. A good
 * folder gives status 0 and a summary, a refused one gives status 2 and a line saying what is
 * wrong. Fixture folders cover faults in the content itself, while ContentFolderFiles builds a
 * temporary folder for each test to try a pipe, an oversized file, a stray file and an
 * out-of-range number. LoadContentFor is called directly as well, to show that it refuses content
 * by throwing a ContentError.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ContentCommand.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"

namespace aqar {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(AQAR_SOURCE_DIR) / "tests/game/content/fixtures";

struct Checked {
    int status;
    std::string out;
    std::string err;
};

// String streams stand in for the two outputs, so a test can compare each text exactly and see
// that nothing went to the wrong one.
Checked Check(const fs::path& dir) {
    std::ostringstream out, err;
    int status = RunCheckContent(dir.string(), out, err);
    return {status, out.str(), err.str()};
}

// A fixture folder, relative to kFixtures, and the error it must give.
struct BrokenFixture {
    const char* folder;
    const char* message;  // the whole line, less the trailing newline
};

// The lines are matched in full, so a change to the loader's wording or to an entry's path has to
// be made here too. Square indexes start at 0: with 25 squares the last is squares[24], where the
// prison belongs, and 25 is the first teleport target off the board.
const BrokenFixture kBroken[] = {
    {"malformed-json",
     "board.json: malformed JSON at line 5, column 5: syntax error while parsing array - "
     "unexpected '{'; expected ']'"},
    {"duplicate-field", "board.json: squares[1].property.price: field appears more than once"},
    {"missing-field", "board.json: squares[1].property.marketPrice: missing"},
    {"unknown-field", "board.json: squares[1].property.colour: unknown field"},
    {"wrong-type",
     "board.json: squares[1].property.price: must be a whole number, found string \"60\""},
    {"unknown-enum", "board.json: squares[3].squareType: unknown SquareType \"HOTEL\""},
    {"too-few-squares", "board.json: squares: needs at least 25 squares, found 24"},
    {"start-not-first", "board.json: squares[0]: squareType must be START, found LUCK"},
    {"prison-misplaced", "board.json: squares[24]: squareType must be PRISON, found CLUB"},
    {"duplicate-name",
     "board.json: squares[5].property.propertyName: \"شارع الورد\" already names squares[1]"},
    {"negative-amount", "board.json: squares[1].property.rent: must not be negative, found -5"},
    {"addon-order",
     "board.json: squares[1].property.marketPrice: must not be below loungePrice (100), found 90"},
    {"deed-missing", "board.json: squares[2].property: missing, a GAS_STATION square needs a deed"},
    {"empty-deck", "cards.json: courtCards: must hold at least one card"},
    {"args-short",
     "cards.json: luckCards[0].args: needs one argument per action (2 actions), found 1"},
    {"teleport-off-board",
     "cards.json: luckCards[0].args[0]: TELLEPORT target must be a square from 0 to 24, found 25"},
};

TEST(CheckContent, EachBrokenFixtureGivesItsLineAndStatusTwo) {
    for (const BrokenFixture& fixture : kBroken) {
        SCOPED_TRACE(fixture.folder);
        Checked result = Check(kFixtures / fixture.folder);
        EXPECT_EQ(result.status, 2);
        // Equality, not a search, so a second reported fault or extra text would fail as well.
        EXPECT_EQ(result.err, std::string(fixture.message) + "\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST(CheckContent, ValidFolderPrintsOneSummaryLine) {
    Checked result = Check(kFixtures / "valid");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "content ok: 25 squares, 1 luck cards, 1 court cards\n");
    EXPECT_EQ(result.err, "");
}

TEST(CheckContent, ShippedContentFolderPasses) {
    Checked result = Check(fs::path(AQAR_SOURCE_DIR) / "content");
    // Only the status is checked, so squares and cards can be added to the shipped content without
    // touching this test. The error text is printed if the folder is refused.
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST(CheckContent, MissingFilesAndFoldersAreNamed) {
    Checked noCards = Check(kFixtures / "cards-missing");
    EXPECT_EQ(noCards.status, 2);
    // rfind with position 0 tests for a prefix. The rest of the line is left open, as what follows
    // depends on where the folder is.
    EXPECT_EQ(noCards.err.rfind("cards.json: not found in ", 0), 0u) << noCards.err;

    const fs::path nowhere = kFixtures / "no-such-folder";
    Checked noFolder = Check(nowhere);
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, nowhere.string() + ": not a content folder\n");

    // A file given where a folder belongs.
    Checked aFile = Check(kFixtures / "valid" / "board.json");
    EXPECT_EQ(aFile.status, 2);
    EXPECT_NE(aFile.err.find("not a content folder"), std::string::npos);

    // An empty name is said to be one, not shown as an empty folder name.
    Checked unnamed = Check("");
    EXPECT_EQ(unnamed.status, 2);
    EXPECT_EQ(unnamed.err, "the content folder's name is empty\n");
}

// Files a content folder can hold that are not plain readable JSON of a sane size.
class ContentFolderFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time out of each other's
        // folders. A folder left over under the same name is removed first, since old files in it
        // would change the result.
        dir_ = fs::temp_directory_path() /
               ("aqar-content-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // With a valid cards.json in place, a test has only board.json to supply, and an error can
        // be put down to that file.
        fs::copy_file(kFixtures / "valid" / "cards.json", dir_ / "cards.json");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(ContentFolderFiles, PipeInPlaceOfAFileIsRefusedNotWaitedOn) {
    // Opening a pipe to read normally blocks until something opens it to write, and nothing here
    // does. A loader that opened the file before looking at its type would hang this test.
    ASSERT_EQ(::mkfifo((dir_ / "board.json").c_str(), 0600), 0);
    Checked result = Check(dir_);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "board.json: is not a regular file\n");
}

TEST_F(ContentFolderFiles, OversizedFileIsRefusedBeforeParsing) {
    {
        // The inner block closes the stream, so all the bytes are on disk before the check looks
        // at the file.
        std::ofstream big(dir_ / "board.json", std::ios::binary);
        // One byte over the limit, and nothing but spaces: if the parser saw this text the error
        // would be about malformed JSON, not size.
        big << std::string(ContentLoader::maxFileBytes + 1, ' ');
    }
    Checked result = Check(dir_);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("board.json: is too large (", 0), 0u) << result.err;
}

TEST_F(ContentFolderFiles, OtherFilesInTheFolderAreNotRead) {
    fs::copy_file(kFixtures / "valid" / "board.json", dir_ / "board.json");
    // The text is broken JSON, so status 0 shows that the file was not parsed.
    std::ofstream(dir_ / "extra.json") << "{ not json";
    EXPECT_EQ(Check(dir_).status, 0);
}

// What --content catches is a ContentError: anything else would end the run uncaught.
TEST_F(ContentFolderFiles, NumberBeyondADoubleIsAContentErrorForPlayAndCheckAlike) {
    // The fixture is edited as text because 1e400 is above the largest double, about 1.8e308, and
    // so cannot be set as a number in a parsed document.
    std::ifstream in(kFixtures / "valid" / "board.json");
    std::string board((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    board.replace(board.find("\"price\": 60"), 12, "\"price\": 1e400");
    std::ofstream(dir_ / "board.json") << board;
    const std::string line = "board.json: squares[1].property.price: number out of range: 1e400";
    try {
        LoadContentFor(dir_.string());
        // Reached only if the load returns, which would otherwise let the test pass without an
        // exception. An exception of another type gets past the catch below and fails the test
        // too.
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), line);
    }
    Checked result = Check(dir_);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, line + "\n");
}

TEST(LoadContentFor, NoFolderMeansTheEmbeddedDefault) {
    EXPECT_EQ(LoadContentFor(std::nullopt), ContentLoader::LoadEmbedded());
    BoardContent fixture = LoadContentFor((kFixtures / "valid").string());
    EXPECT_EQ(fixture.squares.size(), 25u);
    // A folder that was named but is faulty must throw; falling back to the embedded content would
    // hide the fault from whoever named it.
    EXPECT_THROW(LoadContentFor((kFixtures / "empty-deck").string()), ContentError);
}

}  // namespace
}  // namespace aqar
