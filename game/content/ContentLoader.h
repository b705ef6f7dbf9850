#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "game/content/ContentDefs.h"

namespace aqar {

// Reads and validates a whole content set (board.json, cards.json) before anything is returned;
// the first problem throws one ContentError. Only those two names are opened in a folder.
class ContentLoader {
  public:
    // Largest content file read; anything bigger is not a board someone authored.
    static constexpr std::uintmax_t maxFileBytes = 4u << 20;

    static BoardContent LoadDirectory(const std::filesystem::path& dir);
    // The default content compiled into the program.
    static BoardContent LoadEmbedded();
    // Files by their name relative to the content folder ("board.json").
    static BoardContent LoadFiles(const std::map<std::string, std::string>& files);

  private:
    static BoardContent Load(const std::function<std::string(const char*)>& read);
    static std::string ReadFile(const std::filesystem::path& dir, const char* name);
};

// Generated at build time from every content/*.json, keyed by path relative to content/.
const std::map<std::string, std::string>& EmbeddedContent();

}  // namespace aqar
