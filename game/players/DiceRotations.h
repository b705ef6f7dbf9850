#pragma once
// The world Euler angles (degrees) at which a die presents each face value: entry i turns the
// face that counts i + 1 towards the board camera's isometric view. Every entry turns its face
// to the same direction, kFacing.

#include <array>

#include <glm/vec3.hpp>

namespace aqar {

class DiceRotations {
  public:
    static constexpr glm::vec3 oneRotation{30.0f, 45.0f, 0.0f};
    static constexpr glm::vec3 twoRotation{0.0f, 135.0f, 120.0f};
    static constexpr glm::vec3 threeRotation{60.0f, -135.0f, -90.0f};
    static constexpr glm::vec3 fourRotation{0.0f, 135.0f, 30.0f};
    static constexpr glm::vec3 fiveRotation{-60.0f, 45.0f, 0.0f};
    static constexpr glm::vec3 sixRotation{210.0f, 45.0f, 0.0f};
    static constexpr std::array<glm::vec3, 6> rotations{oneRotation,  twoRotation,  threeRotation,
                                                        fourRotation, fiveRotation, sixRotation};

    // The world direction every presented face points to: back along the isometric camera's
    // line of sight, tipped 5 degrees down (the camera itself looks along (1, -1, 1)).
    static constexpr glm::vec3 kFacing{-0.61237244f, 0.5f, -0.61237244f};

    // The entry for a face value; values outside 1 to 6 are taken as the nearest face.
    static glm::vec3 For(int side);
    // The die's local axis that the entry for side turns to kFacing: where the marker of that
    // face belongs. Opposite faces add up to seven.
    static glm::vec3 FaceNormal(int side);
};

}  // namespace aqar
