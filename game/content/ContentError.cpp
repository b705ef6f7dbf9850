#include "game/content/ContentError.h"

#include <utility>

#include "game/content/ContentText.h"

namespace aqar {

namespace {

std::string Line(const std::string& file, const std::string& entry, const std::string& problem) {
    std::string line;
    if (!file.empty()) line += file + ": ";
    if (!entry.empty()) line += entry + ": ";
    line += problem;
    // One line of valid UTF-8 whatever the inputs hold: a newline or NUL in a name must neither
    // split the report nor end it early, nor a stray byte garble it.
    return ContentText::Printable(line);
}

}  // namespace

ContentError::ContentError(std::string file, std::string entry, std::string problem)
    : std::runtime_error(Line(file, entry, problem)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      problem_(std::move(problem)) {}

}  // namespace aqar
