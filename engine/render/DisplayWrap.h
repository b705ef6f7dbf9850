#pragma once
// Breaks text that is already in display order (shaped) into lines no wider than a limit.
// Right-to-left text reads from its right end, so its first line takes the words at the
// right; left-to-right text fills from the left. Each '\n' paragraph is broken on its own and
// a word wider than the limit gets a line of its own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DisplayWrap {
  public:
    using Measure = std::function<float(std::string_view)>;

    static std::vector<std::string> Lines(std::string_view shaped, float maxWidth,
                                          const Measure& measure);
    // True when the text holds Arabic letters (plain or in presentation forms).
    static bool IsRightToLeft(std::string_view shaped);
};

}  // namespace engine
