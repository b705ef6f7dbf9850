#pragma once
// The settings file: read at start, replaced atomically on save. A file that cannot be read as
// settings is reported in the log, moved aside and never deleted; the defaults go on.

#include <string>

#include "game/settings/Settings.h"

namespace aqar {

class SettingsFile {
  public:
    // $XDG_CONFIG_HOME/aqar/settings.json (an absolute XDG_CONFIG_HOME only), else
    // $HOME/.config/aqar/settings.json; empty when neither is set.
    static std::string DefaultPath();

    explicit SettingsFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // The file's settings; the defaults when there is no file. A bad file goes to
    // "<name>.bad" (or ".bad-2", ".bad-3"... when that is taken).
    Settings Load() const;
    // Writes a temporary file beside the file, flushes it to the disk and renames it over
    // the file, so the file is always the old or the new one, never half of one. Makes the
    // folder if needed. False, with a line in the log, when it cannot.
    bool Save(const Settings& settings) const;

    // The atomic replacement Save uses, for any file a player keeps: false with the reason in
    // why when the folder, the temporary file, the flush or the rename fails (then renameFailed,
    // when given, is set).
    static bool ReplaceFile(const std::string& path, const std::string& text, std::string* why,
                            bool* renameFailed = nullptr);

  private:
    std::string path_;
};

}  // namespace aqar
