#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aqar {

// One pass over a content file's text, before it is parsed into a document, for what the
// document would hide or cannot survive: nesting past maxDepth (each level costs the parser
// stack), a repeated key (the document keeps one value), a number beyond a double or a whole
// number beyond 64 bits, and malformed JSON. Keeps no values, so it takes time in proportion
// to the text.
class ContentScan {
  public:
    struct Problem {
        std::string path;  // "" for the whole file
        std::string problem;
    };

    // The first problem in file order; a repeated key only when the text is otherwise sound.
    static std::optional<Problem> Scan(std::string_view text, std::size_t maxDepth);
};

}  // namespace aqar
