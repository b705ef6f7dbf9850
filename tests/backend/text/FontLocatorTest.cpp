/*
 * Checks how a font file is chosen from a named setting and a list of root folders. Each test lays
 * out dummy files in a scratch tree, passes a hand-made search to the locator and compares the
 * path it returns. The files hold plain text, so these tests depend on names and places, not on
 * font contents. The last test covers the environment variable and puts it back afterwards.
 */
#include "engine/text/sdl/FontLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using engine::FontLocator;
namespace fs = std::filesystem;

namespace {

// A scratch folder tree, removed again when the test ends.
class FontFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart; the removal below clears what an
        // earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("aqar-fonts-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Touch(const fs::path& relative) {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "not really a font";
        return path;
    }
    FontLocator::Search In(std::vector<std::string> roots, std::string setting = {}) {
        return FontLocator::Search{std::move(setting), std::move(roots)};
    }

    fs::path root;
};

TEST_F(FontFolders, PrefersDejaVuAndLooksInSubfoldersOfEveryRoot) {
    const fs::path amiri = Touch("first/opentype/amiri/Amiri-Regular.ttf");
    EXPECT_EQ(FontLocator::Find(In({(root / "first").string()})), amiri.string());

    const fs::path dejavu = Touch("second/truetype/dejavu/DejaVuSans.ttf");
    // DejaVu wins even from a later root: it also has Latin, brackets and U+FFFD
    EXPECT_EQ(FontLocator::Find(In({(root / "first").string(), (root / "second").string()})),
              dejavu.string());
}

TEST_F(FontFolders, MissingFontsAndFoldersGiveOneClearReason) {
    std::string error;
    // One root does not exist and the other is empty. Neither stops the search, and together they
    // give a single message without a line break.
    EXPECT_EQ(FontLocator::Find(In({(root / "absent").string(), root.string()}), &error),
              std::nullopt);
    EXPECT_NE(error.find("No Arabic-capable font found"), std::string::npos) << error;
    EXPECT_NE(error.find("AQAR_FONT"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(FontFolders, NamedFileWinsAndANamedFileThatIsMissingIsAnError) {
    // A font that the search would accept lies in the root, so the missing named file below shows
    // that there is no falling back to it.
    Touch("fonts/DejaVuSans.ttf");
    const fs::path mine = Touch("mine/Special.ttf");
    EXPECT_EQ(FontLocator::Find(In({root.string()}, mine.string())), mine.string());

    std::string error;
    const std::string absent = (root / "nope.ttf").string();
    EXPECT_EQ(FontLocator::Find(In({root.string()}, absent), &error), std::nullopt);
    EXPECT_NE(error.find(absent), std::string::npos) << error;
    // a folder is not a font file either
    EXPECT_EQ(FontLocator::Find(In({}, root.string())), std::nullopt);
}

TEST_F(FontFolders, SystemSearchTakesTheEnvironmentSetting) {
    const char* before = std::getenv(FontLocator::ENVIRONMENT);
    // Copied before the variable is changed, because setenv and unsetenv may invalidate the
    // pointer that getenv returned.
    const std::string saved = before ? before : "";
    ::setenv(FontLocator::ENVIRONMENT, "/somewhere/Font.ttf", 1);
    EXPECT_EQ(FontLocator::SystemSearch().setting, "/somewhere/Font.ttf");
    ::unsetenv(FontLocator::ENVIRONMENT);
    EXPECT_EQ(FontLocator::SystemSearch().setting, "");
    // Restored only if it was set before, so an unset variable does not become an empty one.
    if (before) ::setenv(FontLocator::ENVIRONMENT, saved.c_str(), 1);
}

}  // namespace
