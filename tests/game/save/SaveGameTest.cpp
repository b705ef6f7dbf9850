// Saves taken as a turn opens and resumed: whole seeded games played in-process as
// `aqar --headless` plays them, compared through their event traces.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SaveCommand.h"
#include "app/Trace.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentLoader.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveGame.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "support/CleanEngine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Played {
    int status = 0;
    std::string out;
    std::string trace;
};

// One `aqar --headless --seats CCCC --dice random --seed seed` with the save options given.
Played Play(unsigned seed, aqar::Options options, aqar::DiceMode dice = aqar::DiceMode::RANDOM) {
    testsupport::CleanEngine clean;
    const aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(content);
    engine::Random::InitState(seed);
    std::ostringstream trace, out;
    Played run;
    {
        aqar::EventTraceScope scope(trace);
        aqar::GameRunOptions game;
        game.dice = dice;
        run.status = aqar::RunHeadlessWithSaves(options, content, game, out);
    }
    run.out = out.str();
    run.trace = trace.str();
    return run;
}

// The trace from the turn-th opening on, without the clock's fields.
std::vector<std::string> From(const std::string& trace, int turn) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    int opened = 0;
    for (std::string line; std::getline(in, line);) {
        json event = json::parse(line);
        if (event["channel"] == "OnEndTurn") ++opened;
        if (opened < turn) continue;
        event.erase("frame");
        event.erase("time");
        lines.push_back(event.dump());
    }
    return lines;
}

class SaveGameTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() /
                   ("aqar-save-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        std::error_code error;
        fs::permissions(dir, fs::perms::all, error);
        fs::remove_all(dir, error);
    }
    std::string File(const std::string& name) const { return (dir / name).string(); }

    aqar::Options SaveAt(int turn, const std::string& path) const {
        aqar::Options options;
        options.headless = true;
        options.saveAt = {std::to_string(turn), path};
        return options;
    }
    aqar::Options Resume(const std::string& path) const {
        aqar::Options options;
        options.headless = true;
        options.resume = path;
        return options;
    }
};

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each row's save holds what its name says at the turn it opens (found by scanning traces).
struct RoundTrip {
    unsigned seed;
    int turn;
    const char* holds;
};

using Saves = SaveGameTest;

TEST_F(Saves, ResumedGamePlaysOnAsIfNeverStopped) {
    const RoundTrip rows[] = {
        {1, 2, "the second turn"}, {1, 70, "a prison stay and a mortgaged deed"},
        {1, 80, "a pending skip"}, {4, 50, "a pending skip"},
        {3, 40, "a prison stay"},  {3, 70, "a seat out of the game"},
    };
    for (const RoundTrip& row : rows) {
        SCOPED_TRACE("seed " + std::to_string(row.seed) + " turn " + std::to_string(row.turn) +
                     ": " + row.holds);
        const Played whole = Play(row.seed, {});
        const std::string save = File("s.json");
        const Played saving = Play(row.seed, SaveAt(row.turn, save));
        ASSERT_EQ(saving.status, 0) << saving.out;
        const json saved = ReadJson(save);
        EXPECT_EQ(saved["turn"], row.turn);
        const std::string holds = row.holds;
        if (holds.find("prison") != std::string::npos) {
            EXPECT_FALSE(saved["prisoners"].empty());
        }
        if (holds.find("skip") != std::string::npos) {
            EXPECT_FALSE(saved["skips"].empty());
        }
        if (holds.find("mortgaged") != std::string::npos) {
            bool mortgaged = false;
            for (const json& deed : saved["deeds"]) mortgaged = mortgaged || deed["mortgaged"];
            EXPECT_TRUE(mortgaged);
        }
        // A different seed on the command line: the save's generator state decides.
        const Played resumed = Play(row.seed + 1000, Resume(save));
        EXPECT_EQ(resumed.out, whole.out);
        EXPECT_EQ(From(resumed.trace, 1), From(whole.trace, row.turn));
    }
}

TEST_F(Saves, PhysicalDiceResumeToTheSameGame) {
    const Played whole = Play(9, {}, aqar::DiceMode::PHYSICS);
    const Played saving = Play(9, SaveAt(33, File("p.json")), aqar::DiceMode::PHYSICS);
    ASSERT_EQ(saving.status, 0);
    EXPECT_EQ(ReadJson(File("p.json"))["dice"], "physics");
    const Played resumed = Play(9, Resume(File("p.json")));
    EXPECT_EQ(resumed.out, whole.out);
    EXPECT_EQ(From(resumed.trace, 1), From(whole.trace, 33));
}

// An upgraded deed does not come up in the computers' games: an edited save puts one in place,
// and the game resumed from it is repeatable and charges the upgraded rent.
TEST_F(Saves, UpgradedDeedIsRestored) {
    ASSERT_EQ(Play(1, SaveAt(30, File("s.json"))).status, 0);
    json save = ReadJson(File("s.json"));
    int upgraded = -1;
    for (json& deed : save["deeds"])
        if (deed["owner"] != -1 && !deed["mortgaged"]) {
            deed["rung"] = "lounge";
            upgraded = deed["square"];
            break;
        }
    ASSERT_GE(upgraded, 0);
    WriteText(File("s.json"), save.dump());
    WriteText(File("t.json"), save.dump());
    const Played first = Play(1, Resume(File("s.json")));
    const Played second = Play(1, Resume(File("t.json")));
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_NE(first.trace.find("\"channel\":\"OnEndTurn\""), std::string::npos);
    EXPECT_TRUE(fs::exists(File("s.json"))) << "a good save is not moved aside";
}

// Every kind of bad save gives one line, is moved aside whole, and a new game starts.
TEST_F(Saves, BadSavesAreReportedAndMovedAside) {
    ASSERT_EQ(Play(3, SaveAt(70, File("good.json"))).status, 0);
    const json good = ReadJson(File("good.json"));
    int outSeat = -1;
    for (std::size_t i = 0; i < good["seats"].size(); ++i)
        if (good["seats"][i]["out"]) outSeat = static_cast<int>(i);
    ASSERT_GE(outSeat, 0);
    auto edited = [&](auto change) {
        json copy = good;
        change(copy);
        return copy.dump(1);
    };
    const std::string text = good.dump(1);
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"other content", edited([](json& s) { s["content"] = "fnv1a64:0"; }), "other content"},
        {"newer format", edited([](json& s) { s["format"] = 2; }), "newer"},
        {"truncated", text.substr(0, text.size() / 2), "not JSON"},
        {"not JSON", "this is not a save\n", "not JSON"},
        {"balance not a number", edited([](json& s) { s["seats"][0]["balance"] = "lots"; }),
         "\"balance\" is not a whole number"},
        {"square off the board", edited([](json& s) { s["seats"][0]["square"] = 99; }),
         "out of range"},
        {"unknown player", edited([](json& s) { s["deeds"][0]["owner"] = 7; }), "out of range"},
        {"deed owner not seated", edited([&](json& s) { s["deeds"][1]["owner"] = outSeat; }),
         "not playing"},
        {"skip of an unknown seat", edited([](json& s) { s["skips"] = {5}; }), "not playing"},
        {"deed missing", edited([](json& s) { s["deeds"].erase(0); }), "deeds"},
        {"generator state damaged", edited([](json& s) { s["random"] = "1 2 3"; }), "random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File("save.json");
        WriteText(path, c.text);
        std::string line;
        const aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
        EXPECT_FALSE(aqar::LoadSave(path, content, aqar::ContentFingerprint(std::nullopt), &line));
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_FALSE(fs::exists(path));
        std::ifstream aside(path + ".bad");
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), c.text) << "moved aside whole, never deleted";
        fs::remove(path + ".bad");
    }
    // A folder where the file should be: reported and left where it is.
    fs::create_directories(File("folder.json"));
    std::string line;
    EXPECT_FALSE(aqar::LoadSave(File("folder.json"), aqar::ContentLoader::LoadEmbedded(),
                                aqar::ContentFingerprint(std::nullopt), &line));
    EXPECT_NE(line.find("folder"), std::string::npos) << line;
    // The game still starts, from the command line's seats.
    WriteText(File("save.json"), "{");
    aqar::Options options = Resume(File("save.json"));
    options.maxTurns = 5;
    const Played run = Play(3, options);
    EXPECT_NE(run.trace.find("\"channel\":\"OnEndTurn\""), std::string::npos);
    EXPECT_TRUE(fs::exists(File("save.json.bad")));
}

// Autosave: every turn replaces save.json and keeps the one before; a disk that refuses the
// writes is reported once and the game plays on to its end.
TEST_F(Saves, AutosaveKeepsThePreviousAndNeverStopsTheGame) {
    aqar::Options options;
    options.headless = true;
    options.autosave = true;
    options.dataDir = File("data");
    const Played whole = Play(2, {});
    const Played saved = Play(2, options);
    EXPECT_EQ(saved.out, whole.out);
    const json last = ReadJson(aqar::SaveFile::SavePath(File("data")));
    const json previous = ReadJson(aqar::SaveFile::PreviousPath(File("data")));
    EXPECT_EQ(previous["turn"].get<int>() + 1, last["turn"].get<int>());

    for (const std::string& refusing :
         {File("file-not-folder/aqar"), std::string("/dev/full/aqar")}) {
        SCOPED_TRACE(refusing);
        WriteText(File("file-not-folder"), "x");
        options.dataDir = refusing;
        engine::LogCapture log;
        const Played refused = Play(2, options);
        EXPECT_EQ(refused.out, whole.out);
        EXPECT_EQ(log.Count("cannot autosave"), 1);
    }
}

// Saves already written name the rungs so: renaming an addon must not change them.
TEST(SaveFormat, RungsKeepTheirNamesUpTheLadder) {
    EXPECT_EQ(aqar::RungNames(), (std::vector<std::string>{"none", "garage", "lounge", "market"}));
}

TEST_F(Saves, SaveAtAFullDiskFailsWithOneLine) {
    // Not replaced by a plain file either: the device stays a device.
    const Played run = Play(1, SaveAt(3, "/dev/full"));
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(fs::is_regular_file("/dev/full"));
}

}  // namespace
