#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "game/content/ContentDefs.h"

namespace aqar {

// --check-content DIR: validates a content folder. Returns 0 with one summary line on `out`,
// or 2 with the problem's single line on `err`.
int RunCheckContent(const std::string& dir, std::ostream& out, std::ostream& err);

// --content DIR: the content to play with, the embedded default when no folder is given.
// Throws ContentError.
BoardContent LoadContentFor(const std::optional<std::string>& dir);

}  // namespace aqar
