/*
 * Checks arguments and keeps the run-wide gravity and sleep delay, then passes work to the active
 * scene's world if there is one. The settings outlive any world: a new world reads the gravity
 * when it is built.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
glm::vec3 gravitySetting = Physics::kDefaultGravity;
float sleepDelaySetting = Physics::kDefaultSleepDelay;

PhysicsWorld* ActiveWorld() {
    return PhysicsWorld::Find(SceneManager::ActiveSceneOrNull());
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask) {
    const float length = glm::length(direction);
    // The length also exposes NaN or infinite direction components, so only the origin needs its
    // own finite test.
    if (!Finite(origin) || !std::isfinite(length) || length <= 0) return std::nullopt;
    if (std::isnan(maxDistance) || maxDistance <= 0) return std::nullopt;
    PhysicsWorld* world = ActiveWorld();
    if (!world) return std::nullopt;
    // With a unit direction, maxDistance is in world units: direction (0, 0, 2) with limit 5
    // reaches 5, not 10. An infinite limit is allowed, as the world shortens it to its own extent.
    return world->Raycast(origin, direction / length, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

glm::vec3 Physics::gravity() {
    return gravitySetting;
}

void Physics::SetGravity(glm::vec3 acceleration) {
    if (!Finite(acceleration)) return;
    // Installing registers the reset hook that later restores this setting, even when no world
    // exists yet.
    PhysicsWorld::Install();
    gravitySetting = acceleration;
    if (PhysicsWorld* w = ActiveWorld()) w->SetGravity(acceleration);
}

float Physics::sleepDelay() {
    return sleepDelaySetting;
}

void Physics::SetSleepDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // The first Install copies the stored delay into Bullet, so the new value is written after it.
    PhysicsWorld::Install();
    sleepDelaySetting = seconds;
    // Bullet keeps this one setting for every body.
    gDeactivationTime = seconds;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = ActiveWorld()) w->SyncTransforms();
}

void Physics::ResetSettings() {
    SetGravity(kDefaultGravity);
    SetSleepDelay(kDefaultSleepDelay);
}

}  // namespace engine
