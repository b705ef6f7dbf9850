#include "game/content/ContentError.h"

#include <utility>

namespace aqar {

namespace {

std::string Line(const std::string& file, const std::string& entry, const std::string& problem) {
    std::string line = file + ": ";
    if (!entry.empty()) line += entry + ": ";
    line += problem;
    // One line whatever the inputs hold: a stray newline in a name must not split the report.
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

}  // namespace

ContentError::ContentError(std::string file, std::string entry, std::string problem)
    : std::runtime_error(Line(file, entry, problem)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      problem_(std::move(problem)) {}

}  // namespace aqar
