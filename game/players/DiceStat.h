#pragma once
// One physical die: reads which face is up from the heights of its six face markers, throws
// itself from its rest place, picked up in any one of its 24 quarter turns, and presents its
// result (to the camera and back to the rest pose). The rest pose is the pose the die has at
// creation.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace aqar {

class DiceStat : public engine::Component {
  public:
    // Marker i sits on the face that counts i + 1.
    std::array<engine::Handle<engine::GameObject>, 6> diceSides;
    glm::vec3 showPosition{0.0f};
    float showDuration = 0.5f;
    float showDelay = 1.0f;
    float startScale = 35.0f;
    float scaleValue = 70.0f;
    glm::vec3 throwPosition{0.0f};
    glm::vec3 throwAngles{0.0f};
    glm::vec3 throwScale{1.0f};
    glm::vec3 throwForce{0.0f};
    engine::Rigidbody* rb = nullptr;
    int side = 1;

    // Throws from the rest place, turned by a seeded draw; a die still in motion is not thrown
    // again.
    void RollDie();
    // True unless the rigid body is asleep. A die held out of the physics (kinematic: at rest
    // between throws, or presenting) is not rolling, nor is a die without a body.
    bool IsRolling() const;
    // Turns the face up to the camera at showPosition, holds it, and goes back to the rest
    // pose; onComplete runs at the end.
    void ShowResult(std::function<void()> onComplete = {});
    // Back to the rest pose at once, held there out of the physics.
    void ResetDie();
    // The face-detection step: side becomes the face whose marker is highest (on equal
    // heights the earlier choice stays). Missing markers take no part. While neither the die,
    // its markers nor side have changed since the last step, the markers are not read again.
    void DetectSide();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // What the last scan of the markers was made from, and the side it came to. The scan
    // reads only the markers' heights in the world, so their poses' versions say it all.
    struct Reading {
        bool valid = false;
        int side = 0;
        std::array<std::weak_ptr<engine::GameObject>, 6> markers;
        std::array<const engine::GameObject*, 6> marker{};  // while alive
        std::array<std::uint64_t, 6> markerPose{};
    };

    float MarkerHeight(int index) const;
    bool UnchangedSinceLastReading() const;
    void RememberReading();

    Reading last_;
};

}  // namespace aqar
