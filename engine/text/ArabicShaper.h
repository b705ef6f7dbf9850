#pragma once
// Logical-order text to the order a left-to-right renderer draws it: Arabic letters in their
// contextual presentation forms with the lam-alef ligatures, brackets mirrored, numbers kept in
// reading order, no U+FEFF fillers. A paragraph without right-to-left letters comes back as it
// was, digits included. Never throws; malformed UTF-8 shows as U+FFFD. Shape logical text
// once: shaping its output again would turn it back to front.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/ShapeOptions.h"

namespace engine {

class ArabicShaper {
  public:
    using Options = ShapeOptions;
    // Width of an already shaped string, in whatever unit maxWidth uses.
    using Measure = std::function<float(std::string_view shaped)>;

    // Each '\n'-separated paragraph is shaped on its own; the line breaks stay where they were.
    static std::string Shape(std::string_view utf8, const Options& options = Options{});

    // Breaks at spaces in logical order, then shapes each line, so the first line holds the
    // start of the text. Lines come top to bottom; a word wider than maxWidth gets a line of its
    // own. '\n' always breaks; an empty paragraph gives an empty line.
    static std::vector<std::string> WrapAndShape(std::string_view utf8, float maxWidth,
                                                 const Measure& measure,
                                                 const Options& options = Options{});

    static bool ContainsArabic(std::string_view utf8);
};

}  // namespace engine
