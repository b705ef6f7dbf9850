/*
 * Finds, reads and replaces the settings file. Load hands the text to Settings::FromText and
 * renames a file that does not parse, so the next save does not overwrite it. Save goes through
 * ReplaceFile, which writes a temporary file with WriteSynced and only then renames it over the
 * real one. An empty path turns both off: Load gives the defaults and Save returns false.
 */
#include "game/settings/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace aqar {

namespace {
namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first of name.bad, name.bad-2, ... that is free.
fs::path AsideName(const fs::path& file) {
    fs::path aside = file.string() + ".bad";
    for (int n = 2; fs::exists(aside); ++n) aside = file.string() + ".bad-" + std::to_string(n);
    return aside;
}

void MoveAside(const fs::path& file, const std::string& problem) {
    const fs::path aside = AsideName(file);
    std::error_code error;
    // A failed rename is only logged; the file then stays where it was and the run still gets the
    // defaults.
    fs::rename(file, aside, error);
    if (error)
        engine::Log::Warning("settings: " + file.string() + " is unreadable (" + problem +
                             ") and could not be moved aside (" + error.message() +
                             "); using the defaults");
    else
        engine::Log::Warning("settings: " + file.string() + " is unreadable (" + problem +
                             "); moved it to " + aside.string() + " and using the defaults");
}

// Writes all of text to a new file and forces it to the disk.
bool WriteSynced(const fs::path& path, const std::string& text, std::string* why) {
    // O_EXCL refuses a path that already exists, which is why ReplaceFile removes a leftover
    // temporary file first.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *why = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // One write may take only part of the text: if 4 of 10 bytes go out, the next round asks
        // for the 6 from offset 4.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted write is simply tried again; another error, or a write of nothing, ends
        // the loop with done short of the size.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    // EIO stands in when errno is zero, so the reason never reads as success.
    if (!ok) *why = std::strerror(errno ? errno : EIO);
    // Closing comes first in the test so that the descriptor is closed even when the write or
    // flush failed.
    return ::close(fd) == 0 && ok;
}
}  // namespace

std::string SettingsFile::DefaultPath() {
    const std::string xdg = Env("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/')
        return (fs::path(xdg) / "aqar" / "settings.json").string();
    const std::string home = Env("HOME");
    if (home.empty()) return "";
    return (fs::path(home) / ".config" / "aqar" / "settings.json").string();
}

Settings SettingsFile::Load() const {
    if (path_.empty()) return {};
    std::error_code error;
    // With the error code given, a failed lookup does not throw; it counts as no file.
    if (!fs::exists(path_, error)) return {};
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        engine::Log::Warning("settings: cannot read " + path_ + "; using the defaults");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    if (std::optional<Settings> settings = Settings::FromText(text.str(), &problem))
        return *settings;
    MoveAside(path_, problem);
    return {};
}

bool SettingsFile::ReplaceFile(const std::string& path, const std::string& text, std::string* why,
                               bool* renameFailed) {
    const fs::path file(path);
    std::error_code error;
    // The error is not looked at here: without the folder, the open in WriteSynced fails and gives
    // the reason.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    // The temporary file shares the folder because a rename cannot cross file systems, and the
    // process number keeps two running games from writing the same one.
    const fs::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
    fs::remove(temp, error);
    if (!WriteSynced(temp, text, why)) {
        fs::remove(temp, error);
        return false;
    }
    fs::rename(temp, file, error);
    // The message is copied before the clean-up, because fs::remove writes to the same error
    // variable.
    if (error) {
        *why = error.message();
        if (renameFailed) *renameFailed = true;
        fs::remove(temp, error);
        return false;
    }
    return true;
}

bool SettingsFile::Save(const Settings& settings) const {
    if (path_.empty()) return false;
    std::string why;
    bool renameFailed = false;
    if (!ReplaceFile(path_, settings.ToText(), &why, &renameFailed)) {
        engine::Log::Warning(std::string("settings: cannot ") +
                             (renameFailed ? "replace " : "write ") + path_ + " (" + why + ")");
        return false;
    }
    return true;
}

}  // namespace aqar
