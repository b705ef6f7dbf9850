#pragma once

#include <string>

namespace aqar {

// Shortest decimal text that reads back as the same float ("90", "90.5"), as log lines print.
std::string FloatText(float value);

}  // namespace aqar
