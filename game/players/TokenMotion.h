#pragma once
// One running animation of a token: waypoints of equal length, each a jump or a straight
// glide with an optional turn, eased as a whole, then an optional pause and a completion
// action. Advanced by its token in game time.

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace aqar {

class TokenMotion {
  public:
    struct Waypoint {
        glm::vec3 target{0.0f};
        bool jump = false;
        bool turn = false;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // heading to reach when turning
    };
    using Ease = std::function<float(float)>;

    TokenMotion(std::vector<Waypoint> waypoints, float segmentSeconds, float jumpPower,
                int numberOfJumps, Ease ease, float pauseSeconds, std::function<void()> onComplete);

    // Moves the transform by dt seconds of game time; true once finished (action already run).
    bool Advance(engine::Transform& transform, float dt);

  private:
    void Begin(engine::Transform& transform);
    void Apply(engine::Transform& transform, float movedSeconds);
    float Eased(float movedSeconds) const;

    std::vector<Waypoint> waypoints_;
    std::vector<glm::vec3> starts_;
    std::vector<glm::quat> startRotations_;
    float segmentSeconds_;
    float jumpPower_;
    int numberOfJumps_;
    Ease ease_;
    float pauseSeconds_;
    std::function<void()> onComplete_;
    float elapsed_ = 0.0f;
    bool begun_ = false;
    bool done_ = false;
};

}  // namespace aqar
