#pragma once
// The save files a player keeps: save.json in the data folder, the one before it beside it as
// save.prev.json. Written atomically; a file that cannot be resumed is moved aside, never
// deleted.

#include <optional>
#include <string>

namespace aqar {

class SaveFile {
  public:
    // --data-dir when given, else $XDG_DATA_HOME/aqar (an absolute XDG_DATA_HOME only), else
    // $HOME/.local/share/aqar; empty when none is known.
    static std::string DataDir(const std::optional<std::string>& override);
    static std::string SavePath(const std::string& dataDir);
    static std::string PreviousPath(const std::string& dataDir);

    // Keeps the file there as save.prev.json beside it (for save.json) and replaces the file
    // atomically. False with the reason in why.
    static bool Write(const std::string& path, const std::string& text, std::string* why,
                      bool keepPrevious);
    // The file's bytes; nothing with the reason when it cannot be read (missing, a folder,
    // too large, unreadable).
    static std::optional<std::string> Read(const std::string& path, std::string* why);
    // Moves a bad save to "<name>.bad" (".bad-2", ... when taken); the new name, or empty with
    // the reason in why.
    static std::string MoveAside(const std::string& path, std::string* why);
};

}  // namespace aqar
