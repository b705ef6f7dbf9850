// The start menu's "متابعة": offered with the data folder's save, clicked as a person clicks it,
// and the board opens in the saved state; a refused save shows its line instead.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "MenuFixture.h"
#include "app/CommandLine.h"
#include "app/SaveCommand.h"
#include "engine/core/Random.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/menu/ContinueOffer.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/save/SaveFile.h"

using namespace menutest;

namespace {
namespace fs = std::filesystem;

// Null when the board scene is not open or its object lacks the component, so callers assert on
// the result first.
aqar::Players* ThePlayers() {
    engine::GameObject* object = engine::GameObject::Find("Players");
    return object ? object->GetComponent<aqar::Players>() : nullptr;
}

class ContinueTest : public MenuTest {
  protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("aqar-continue-" + std::to_string(::getpid()));
    aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
    // Squares that carry a deed, in board order. The saved deeds follow the same order, so an
    // index here names the same deed in both.
    std::vector<int> deedSquares;

    void SetUp() override {
        MenuTest::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The offer is shared state that outlives a test, so it is emptied before and after;
        // otherwise one test's offer could turn up in another's menu.
        aqar::ContinueOffer::Get() = {};
        for (std::size_t i = 0; i < content.squares.size(); ++i)
            if (content.squares[i].property) deedSquares.push_back(static_cast<int>(i));
    }
    void TearDown() override {
        // The hooks go before the folder does, so none is left installed for a save folder that no
        // longer exists.
        aqar::ClearSaveHooks();
        aqar::ContinueOffer::Get() = {};
        fs::remove_all(dir);
        MenuTest::TearDown();
    }

    // Two people in the middle of a game: the purple seat's turn opens, red has a skip
    // pending, purple holds an upgraded deed and a jail card, red a mortgaged deed.
    aqar::SaveGame TwoPeople() const {
        aqar::SaveGame save;
        save.content = aqar::ContentFingerprint(std::nullopt);
        save.turn = 12;
        save.opening = 1;
        // Skips and deed owners refer to seats by their index in this list: 0 is red, 1 is purple.
        // Opening 1 therefore means purple's turn.
        save.seats = {{"person", "الأحمر", false, 900, 5, 0},
                      {"person", "البنفسجي", false, 1500, 12, 1}};
        save.skips = {0};
        // Each deed square gets an entry, with owner -1 for unowned; the first two are then
        // overwritten with purple's upgraded deed and red's mortgaged one.
        for (int square : deedSquares) save.deeds.push_back({square, -1, "none", false});
        save.deeds[0] = {deedSquares[0], 1, "lounge", false};
        save.deeds[1] = {deedSquares[1], 0, "none", true};
        save.random = engine::Random::State();
        return save;
    }

    void Prepare(const std::string& text) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the save is looked for.
        std::ofstream(aqar::SaveFile::SavePath(dir.string())) << text;
        aqar::Options options;
        options.dataDir = dir.string();
        // False is expected for a usable save and a refused one alike; the tests tell them apart
        // by what the menu shows.
        EXPECT_FALSE(aqar::PrepareWindowSaves(options, content, false));
    }
};

TEST_F(ContinueTest, ContinueOpensTheBoardAsSaved) {
    Prepare(TwoPeople().ToText());
    ASSERT_NO_FATAL_FAILURE(Open("Start"));
    ASSERT_NE(ButtonNamed("Continue"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ContinueSummary"), nullptr);
    const std::string& summary = aqar::ContinueOffer::Get().summary;
    // 12 is the saved turn number, and the name checked next is that of the seat whose turn opens.
    EXPECT_NE(summary.find("12"), std::string::npos) << summary;
    EXPECT_NE(summary.find("البنفسجي"), std::string::npos) << summary;
    ASSERT_NO_FATAL_FAILURE(ClickTo("Continue", "Main"));

    aqar::Players* players = ThePlayers();
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->activePlayers.size(), 2u);
    aqar::PlayerBehavior* red = players->activePlayers[0];
    aqar::PlayerBehavior* purple = players->activePlayers[1];
    EXPECT_EQ(players->GetCurrentPlayer(), purple);
    EXPECT_FALSE(red->isComputer);
    EXPECT_EQ(red->balance, 900);
    EXPECT_EQ(red->currentSquare, 5);
    EXPECT_EQ(purple->balance, 1500);
    EXPECT_EQ(purple->currentSquare, 12);
    EXPECT_EQ(purple->jailCards, 1);
    // The saved index 0 has to come back as a pointer to the red player on this board.
    EXPECT_EQ(players->skipPlayers, std::vector<aqar::PlayerBehavior*>{red});
    const aqar::Property* upgraded = players->board->SquareAt(deedSquares[0])->property;
    EXPECT_EQ(upgraded->owner, purple->playerName);
    EXPECT_EQ(upgraded->addon, aqar::Addon::LOUNGE);
    const aqar::Property* mortgaged = players->board->SquareAt(deedSquares[1])->property;
    EXPECT_EQ(mortgaged->owner, red->playerName);
    EXPECT_TRUE(mortgaged->isMortgaged);
    // The third deed kept its -1 and must stay unowned, so ownership does not spread beyond the
    // two deeds set.
    EXPECT_FALSE(players->board->SquareAt(deedSquares[2])->property->isOwned);
}

TEST_F(ContinueTest, ARefusedSaveShowsItsLineAndIsMovedAside) {
    aqar::SaveGame save = TwoPeople();
    // The save has seats 0 and 1 only, so owner 3 makes otherwise well-formed text unusable.
    save.deeds[0].owner = 3;  // no such seat
    Prepare(save.ToText());
    ASSERT_NO_FATAL_FAILURE(Open("Start"));
    EXPECT_EQ(ButtonNamed("Continue"), nullptr);
    EXPECT_NE(engine::GameObject::Find("SaveProblem"), nullptr);
    EXPECT_FALSE(fs::exists(aqar::SaveFile::SavePath(dir.string())));
    // The file is renamed and not deleted, so its contents are kept while the normal path is free
    // again.
    EXPECT_TRUE(fs::exists(aqar::SaveFile::SavePath(dir.string()) + ".bad"));
    // A refused save must not stand in the way of a new game.
    ASSERT_NO_FATAL_FAILURE(ClickTo("Start", "Setup"));
}

TEST_F(ContinueTest, NoSaveNoOffer) {
    aqar::Options options;
    options.dataDir = dir.string();
    EXPECT_FALSE(aqar::PrepareWindowSaves(options, content, false));
    ASSERT_NO_FATAL_FAILURE(Open("Start"));
    EXPECT_EQ(ButtonNamed("Continue"), nullptr);
    // An empty folder is not a problem to report: neither the button nor the line appears.
    EXPECT_EQ(engine::GameObject::Find("SaveProblem"), nullptr);
}

}  // namespace
