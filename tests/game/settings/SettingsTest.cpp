// The settings file: where it lives, what a save leaves on the disk, and what becomes of a
// file that cannot be read as settings (reported, moved aside, never deleted).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "game/settings/SettingsFile.h"
#include "game/settings/SettingsKeeper.h"

namespace {

namespace fs = std::filesystem;
using aqar::Settings;
using aqar::SettingsFile;

// One environment variable set (or unset) for a test, restored after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may no longer hold the old
        // value after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means unset, which is not the same as set to an empty string.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // No old value means the variable was not set before, so it is removed again rather than
        // left empty.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::path(::testing::TempDir()) / ("aqar-settings-" + std::to_string(::getpid()));
        // Clears what a run that ended early may have left; a folder that does not exist is no
        // error. The folder is not made here, so a test starts with neither the file nor its
        // parents.
        fs::remove_all(dir);
        path = (dir / "aqar" / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteFile(const std::string& text) const {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on the disk
        // before the test goes on.
        std::ofstream(path) << text;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string ReadFile(const std::string& file) const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Folder() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            out.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before tests compare
        // whole lists. The folder must exist, or the iterator throws.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    std::string path;
};

TEST_F(SettingsTest, TheFileLivesUnderXdgConfigHomeElseUnderHomesConfig) {
    {
        // Each block restores both variables at its closing brace, so one case cannot leak into
        // the next.
        ScopedEnv xdg("XDG_CONFIG_HOME", "/x/config");
        ScopedEnv home("HOME", "/home/p");
        EXPECT_EQ(SettingsFile::DefaultPath(), "/x/config/aqar/settings.json");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", "/home/p");
        EXPECT_EQ(SettingsFile::DefaultPath(), "/home/p/.config/aqar/settings.json");
    }
    {
        // With neither variable there is no place for the file: the path is empty, and a save to
        // an empty path must return false.
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(SettingsFile::DefaultPath(), "");
        EXPECT_FALSE(SettingsFile("").Save({}));
    }
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsSilently) {
    engine::LogCapture log;
    const Settings s = SettingsFile(path).Load();
    EXPECT_EQ(s.sound, aqar::SoundSettings{});
    // A missing file is the normal first start, so unlike an unreadable one it must log nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, ASaveMakesTheFolderReadsBackAndLeavesNoTemporaryFile) {
    Settings s;
    s.sound = {0.35f, true};
    ASSERT_TRUE(SettingsFile(path).Save(s));
    // The whole folder is compared, so a temporary file left behind would show as a second name.
    EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(SettingsFile(path).Load().sound, s.sound);
    // Load refuses a file without a format number, so each save has to write one. The search also
    // fixes the spacing, one space after the colon.
    EXPECT_NE(ReadFile(path).find("\"format\": 1"), std::string::npos);

    s.sound.volume = 0.9f;  // replaces the old file whole
    ASSERT_TRUE(SettingsFile(path).Save(s));
    EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json"});
    EXPECT_FLOAT_EQ(SettingsFile(path).Load().sound.volume, 0.9f);
}

TEST_F(SettingsTest, SectionsThisVersionDoesNotKnowSurviveASave) {
    // "menu" stands for a section the settings code has no field for, and "muted" is left out so
    // that its default, false, is seen as well.
    WriteFile(R"({"format": 1, "sound": {"volume": 0.5}, "menu": {"language": "ar"}})");
    Settings s = SettingsFile(path).Load();
    EXPECT_FLOAT_EQ(s.sound.volume, 0.5f);
    EXPECT_FALSE(s.sound.muted);
    s.sound.muted = true;
    ASSERT_TRUE(SettingsFile(path).Save(s));
    EXPECT_NE(ReadFile(path).find("\"language\": \"ar\""), std::string::npos);
}

TEST_F(SettingsTest, ABadFileIsReportedOnceMovedAsideAndTheDefaultsUsed) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"sound": {}})", "no format number"},
        {R"({"format": 2})", "format 2 is not format 1"},
        {R"({"format": "1"})", "no format number"},
        {R"({"format": 1, "sound": {"volume": 3}})", "sound.volume"},
        {R"({"format": 1, "sound": {"volume": "loud"}})", "sound.volume"},
        {R"({"format": 1, "sound": {"muted": 1}})", "sound.muted"},
        {R"({"format": 1, "sound": []})", "\"sound\" is not an object"},
        {"", "not valid JSON"},
    };
    // Each case starts from an empty folder; otherwise the previous case's .bad file would still
    // be there and the next one would be moved to .bad-2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(dir);
        WriteFile(c.text);
        engine::LogCapture log;
        EXPECT_EQ(SettingsFile(path).Load().sound, aqar::SoundSettings{});
        // An ASSERT, because the message below reads Lines()[0], which needs at least one line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("moved it to " + path + ".bad"));
        EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json.bad"});
        // The file is moved with its text unchanged, so the player can still repair it by hand.
        EXPECT_EQ(ReadFile(path + ".bad"), c.text);
    }
}

TEST_F(SettingsTest, AnEarlierBadFileIsNeverOverwritten) {
    WriteFile("first bad");
    // Called only for what it does to the disk: each load moves the bad file away, which frees the
    // name for the next. The first becomes .bad, and the count then starts at 2.
    SettingsFile(path).Load();
    WriteFile("second bad");
    SettingsFile(path).Load();
    WriteFile("third bad");
    SettingsFile(path).Load();
    EXPECT_EQ(Folder(), (std::vector<std::string>{"settings.json.bad", "settings.json.bad-2",
                                                  "settings.json.bad-3"}));
    EXPECT_EQ(ReadFile(path + ".bad"), "first bad");
    EXPECT_EQ(ReadFile(path + ".bad-3"), "third bad");
}

TEST_F(SettingsTest, AFileThatCannotBeReplacedIsReportedAndNoTemporaryFileIsLeft) {
    // A folder in the file's place: the rename fails, even for root.
    fs::create_directories(fs::path(path) / "inside");
    engine::LogCapture log;
    EXPECT_FALSE(SettingsFile(path).Save({}));
    EXPECT_TRUE(log.Contains("settings: cannot replace " + path));
    // The folder in the way is the only entry, so the temporary file was removed after the failed
    // rename.
    EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json"});
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(SettingsTest, APathThroughAFileCannotBeSaved) {
    // Makes settings.json a plain file, so the path below uses a file as a folder and nothing can
    // be created under it.
    WriteFile("x");
    engine::LogCapture log;
    EXPECT_FALSE(SettingsFile(path + "/inner.json").Save({}));
    EXPECT_TRUE(log.Contains("settings: cannot write"));
}

TEST_F(SettingsTest, TheKeeperSavesOnceChangesRestAndWhatIsLeftAtTheEnd) {
    aqar::SettingsKeeper keeper{SettingsFile(path)};
    // Like a slider being dragged: fifty changes 0.02 apart, from 0 to 0.98. Each Step comes at
    // the same time as a change, so no quiet time has passed at any of them.
    for (int i = 0; i < 50; ++i) {
        keeper.settings().sound.volume = i / 50.0f;
        keeper.Changed(i * 0.02);
        keeper.Step(i * 0.02);
    }
    EXPECT_FALSE(fs::exists(path)) << "a drag still going on writes nothing";
    // The last change was at 49 * 0.02 = 0.98, so one kQuiet later is enough for the save. The
    // file then holds the last value, 49 / 50, and none of those before it.
    keeper.Step(0.98 + aqar::SettingsKeeper::kQuiet);
    EXPECT_FALSE(keeper.unsaved());
    EXPECT_FLOAT_EQ(SettingsFile(path).Load().sound.volume, 49 / 50.0f);

    keeper.settings().sound.muted = true;
    keeper.Changed(5);
    // No Step follows the change, so only Flush can have written it, without waiting for kQuiet.
    keeper.Flush();
    EXPECT_TRUE(SettingsFile(path).Load().sound.muted);
}

}  // namespace
