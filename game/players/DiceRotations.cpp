/*
 * Answers both lookups from fixed tables indexed by face value minus one, after clamping the value
 * to 1 to 6, so 0 reads the first entry and 9 the last.
 */
#include "game/players/DiceRotations.h"

#include <algorithm>

namespace aqar {

glm::vec3 DiceRotations::For(int side) {
    return rotations[static_cast<std::size_t>(std::clamp(side, 1, 6) - 1)];
}

glm::vec3 DiceRotations::FaceNormal(int side) {
    static constexpr std::array<glm::vec3, 6> normals{glm::vec3{0, 0, -1}, glm::vec3{0, -1, 0},
                                                      glm::vec3{-1, 0, 0}, glm::vec3{1, 0, 0},
                                                      glm::vec3{0, 1, 0},  glm::vec3{0, 0, 1}};
    return normals[static_cast<std::size_t>(std::clamp(side, 1, 6) - 1)];
}

}  // namespace aqar
