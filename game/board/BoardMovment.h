#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace aqar {

// One waypoint of a token's path, built by the board and consumed in order by the token.
class BoardMovment {
  public:
    std::int32_t squareNumber = 0;
    glm::vec3 landingPosition{0.0f};
    bool isTurning = false;   // a quarter turn of yaw during this move
    bool isLastMove = false;  // the token's square becomes squareNumber here
    bool isSliding = false;   // straight glide instead of a jump

    BoardMovment() = default;
    BoardMovment(glm::vec3 position, std::int32_t square_number, bool is_turning = false,
                 bool is_lastMove = false, bool is_sliding = false)
        : squareNumber(square_number),
          landingPosition(position),
          isTurning(is_turning),
          isLastMove(is_lastMove),
          isSliding(is_sliding) {}

    bool operator==(const BoardMovment&) const = default;
};

}  // namespace aqar
