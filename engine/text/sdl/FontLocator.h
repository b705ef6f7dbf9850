#pragma once
// Finds the font file the game draws its text with: a file the user named (the AQAR_FONT
// environment variable or a setting), else DejaVu Sans or Amiri in the usual font folders.
// Both carry the Arabic presentation forms the shaper emits. Never throws.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FontLocator {
  public:
    static constexpr const char* ENVIRONMENT = "AQAR_FONT";

    struct Search {
        std::string setting;             // a font file named by the user; empty: none
        std::vector<std::string> roots;  // folders searched, subfolders included, in order
    };

    // The setting from AQAR_FONT and the system font folders.
    static Search SystemSearch();
    // Known Arabic-capable files, best first.
    static const std::vector<std::string>& KnownFonts();

    // The path of the font to use, or nothing and a one-line reason in error. A named file
    // that is missing is an error: quietly drawing with another font would hide the mistake.
    static std::optional<std::string> Find(const Search& search, std::string* error = nullptr);
};

}  // namespace engine
