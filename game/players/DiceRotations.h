#pragma once
// The world Euler angles (degrees) at which a die presents each face value to the camera:
// entry i presents face i + 1. Every entry turns its face to the same direction, kFacing: up,
// and leaning towards +X and +Z.

#include <array>

#include <glm/vec3.hpp>

namespace aqar {

class DiceRotations {
  public:
    static constexpr glm::vec3 oneRotation{30.0f, 45.0f, 0.0f};
    static constexpr glm::vec3 twoRotation{0.0f, 135.0f, 120.0f};
    static constexpr glm::vec3 threeRotation{60.0f, -135.0f, -90.0f};
    // At (0, 135, 30) this entry would turn the one-face up again; -60 turns the four-face.
    static constexpr glm::vec3 fourRotation{0.0f, 135.0f, -60.0f};
    static constexpr glm::vec3 fiveRotation{-60.0f, 45.0f, 0.0f};
    static constexpr glm::vec3 sixRotation{210.0f, 45.0f, 0.0f};
    static constexpr std::array<glm::vec3, 6> rotations{oneRotation,  twoRotation,  threeRotation,
                                                        fourRotation, fiveRotation, sixRotation};

    // The world direction every presented face points to.
    static constexpr glm::vec3 kFacing{0.35355339f, 0.8660254f, 0.35355339f};

    // The entry for a face value; values outside 1 to 6 are taken as the nearest face.
    static glm::vec3 For(int side);
    // The die's local axis that the entry for side turns to kFacing: where the marker of that
    // face belongs. Opposite faces are 1 and 6, 2 and 4, 3 and 5.
    static glm::vec3 FaceNormal(int side);
};

}  // namespace aqar
