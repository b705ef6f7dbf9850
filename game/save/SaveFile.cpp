/*
 * Chooses the data folder from the environment, and writes, reads and sets aside the save files in
 * it. Write checks what stands at the path, keeps the old file under its second name and only then
 * hands the text to SettingsFile::ReplaceFile. The filesystem calls take an error_code and so
 * report instead of throwing. A failure sets *why without a null test, so callers must pass a real
 * string.
 */
#include "game/save/SaveFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/settings/SettingsFile.h"

namespace aqar {

namespace {
namespace fs = std::filesystem;

// Read loads the whole file into memory, so one above 1,048,576 bytes is turned away before it is
// opened.
constexpr std::uintmax_t kMaxSaveBytes = 1u << 20;

std::string Env(const char* name) {
    // getenv gives null for an unset name, and a std::string must not be built from null. Unset
    // and empty thus read alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

std::string SaveFile::DataDir(const std::optional<std::string>& override) {
    if (override) return *override;
    const std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "aqar").string();
    const std::string home = Env("HOME");
    if (home.empty()) return "";
    return (fs::path(home) / ".local" / "share" / "aqar").string();
}

std::string SaveFile::SavePath(const std::string& dataDir) {
    return (fs::path(dataDir) / "save.json").string();
}

std::string SaveFile::PreviousPath(const std::string& dataDir) {
    return (fs::path(dataDir) / "save.prev.json").string();
}

bool SaveFile::Write(const std::string& path, const std::string& text, std::string* why,
                     bool keepPrevious) {
    const fs::path file(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::is_directory(status)) {
        *why = "a folder stands where the file should be";
        return false;
    }
    // The rename would replace a device, a pipe or a link with a plain file.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        *why = "it is not a regular file";
        return false;
    }
    if (keepPrevious && fs::is_regular_file(file, error)) {
        const fs::path previous = file.parent_path() / (file.stem().string() + ".prev.json");
        // A hard link keeps the old save whole until the new one has replaced it.
        fs::remove(previous, error);
        fs::create_hard_link(file, previous, error);
        // Where no hard link can be made a copy stands in. Its error is not looked at: the write
        // goes on even when no previous save could be kept.
        if (error) fs::copy_file(file, previous, fs::copy_options::overwrite_existing, error);
    }
    return SettingsFile::ReplaceFile(path, text, why);
}

std::optional<std::string> SaveFile::Read(const std::string& path, std::string* why) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        *why = "there is no save";
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        *why = "it is a folder, not a save";
        return std::nullopt;
    }
    // On an error file_size returns the largest uintmax_t, which is above the limit too, so a file
    // whose size cannot be told is refused here.
    if (!fs::is_regular_file(status) || fs::file_size(path, error) > kMaxSaveBytes) {
        *why = "it is not a save file (not a regular file or too large)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // Inserting an empty buffer sets failbit, so a file of zero bytes is reported as unreadable.
    if (!(in && text << in.rdbuf())) {
        *why = "it cannot be read";
        return std::nullopt;
    }
    return text.str();
}

std::string SaveFile::MoveAside(const std::string& path, std::string* why) {
    fs::path aside = path + ".bad";
    std::error_code error;
    // A rename can replace a file already there, so the first free name is sought: .bad, then
    // .bad-2, then .bad-3.
    for (int n = 2; fs::exists(aside, error); ++n) aside = path + ".bad-" + std::to_string(n);
    fs::rename(path, aside, error);
    if (error) {
        *why = error.message();
        return "";
    }
    return aside.string();
}

}  // namespace aqar
