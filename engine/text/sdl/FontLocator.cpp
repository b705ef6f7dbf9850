/*
 * Picks a font path from a Search, which SystemSearch fills from the environment and the usual
 * folders. A non-empty setting decides the result alone, whether or not its file exists. Otherwise
 * each known file name is looked for below each root, and the first regular file found wins.
 * Filesystem queries use the error_code overloads, so a bad folder counts as a miss.
 */
#include "engine/text/sdl/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsReadableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Looks for one file name below root; missing or unreadable folders are skipped.
std::optional<std::string> FindBelow(const fs::path& root, const std::string& fileName) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return std::nullopt;
    // Tries the root itself first, which spares walking the tree when the file lies directly in
    // it.
    if (IsReadableFile(root / fileName)) return (root / fileName).string();
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    // An error during the walk ends the search of this root, and the caller goes on with the next
    // one.
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == fileName && IsReadableFile(it->path())) {
            return it->path().string();
        }
    }
    return std::nullopt;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

const std::vector<std::string>& FontLocator::KnownFonts() {
    static const std::vector<std::string> fonts = {"DejaVuSans.ttf", "Amiri-Regular.ttf"};
    return fonts;
}

FontLocator::Search FontLocator::SystemSearch() {
    Search search;
    if (const char* setting = std::getenv(ENVIRONMENT)) search.setting = setting;
    search.roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // Without HOME only the two system folders are searched.
    if (const char* home = std::getenv("HOME")) {
        search.roots.push_back(std::string(home) + "/.local/share/fonts");
        search.roots.push_back(std::string(home) + "/.fonts");
    }
    return search;
}

std::optional<std::string> FontLocator::Find(const Search& search, std::string* error) {
    if (!search.setting.empty()) {
        if (IsReadableFile(search.setting)) return search.setting;
        SetError(error, "Font file not found: " + search.setting + " (set by " + ENVIRONMENT +
                            " or the font setting)");
        return std::nullopt;
    }
    // Fonts are the outer loop, so preference beats folder order: DejaVuSans.ttf in the last root
    // is chosen over Amiri-Regular.ttf in the first.
    for (const std::string& font : KnownFonts()) {
        for (const std::string& root : search.roots) {
            if (auto path = FindBelow(root, font)) return path;
        }
    }
    SetError(error, std::string("No Arabic-capable font found: install fonts-dejavu-core or "
                                "fonts-hosny-amiri (scripts/setup does), or set ") +
                        ENVIRONMENT + " to a .ttf file");
    return std::nullopt;
}

}  // namespace engine
