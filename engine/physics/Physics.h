#pragma once
// Run-wide physics settings, and queries over the active scene's world (which holds the kept
// objects too). The engine's physics phase advances every world by the frame's game
// time in fixed steps of kFixedStep, so the time scale speeds the simulation up; Engine::Reset
// restores the defaults below.

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
  public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Game time beyond this many steps in one frame is dropped, so a long stall does not
    // freeze the next frame with hundreds of steps.
    static constexpr int kMaxStepsPerFrame = 20;

    // Layers 0 to 31. Colliders on the ignore-raycast layer (walls, say) are skipped by casts
    // with the default mask; bodies collide with every layer.
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    // Seconds a body must stay below its sleep thresholds before it sleeps.
    static constexpr float kDefaultSleepDelay = 0.5f;

    // The first collider on a layer in layerMask along the ray within maxDistance. The cast
    // first brings the colliders up to date with their transforms. A zero or non-finite
    // direction, or a maxDistance that is not positive, finds nothing. A collider the ray
    // starts inside is not reported.
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 acceleration);  // non-finite values are ignored
    static float sleepDelay();
    static void SetSleepDelay(float seconds);  // values not above 0 are ignored

    // Pushes transform changes of colliders and bodies into the physics now.
    static void SyncTransforms();
    // Back to the defaults; run by Engine::Reset.
    static void ResetSettings();
};

}  // namespace engine
