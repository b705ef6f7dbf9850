#pragma once

#include <stdexcept>
#include <string>

namespace aqar {

// The one error content loading reports: a single line "file: entry: what is wrong". The entry
// is a path into the file (squares[3].property.price) and is left out for problems of the whole
// file. The line is valid UTF-8 with every control character escaped.
class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string entry, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string file_;
    std::string entry_;
    std::string problem_;
};

}  // namespace aqar
