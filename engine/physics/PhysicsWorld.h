#pragma once
// The rigid-body world of one scene: the bodies and static colliders of that scene's objects,
// and of the kept objects while it is the active scene. A world is made when the first
// collider or body of the active scene is enabled and dropped once another scene is active;
// Engine::Reset drops every world. Each step first pushes
// transform changes into the physics, runs whole fixed steps of game time, then moves the
// objects of dynamic bodies. A fresh world given the same calls gives the same bits.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class BoxCollider;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld {
  public:
    // Registers the physics phase and Bullet's run-wide settings, once.
    static void Install();
    // The world of a scene, made on demand.
    static std::shared_ptr<PhysicsWorld> For(Scene* scene);
    static std::shared_ptr<PhysicsWorld> For(const GameObject& object);
    // The scene whose world an object takes part in: its own, or for a kept object the
    // active scene.
    static Scene* SceneOf(const GameObject& object);
    // Null when the scene has no world.
    static PhysicsWorld* Find(const Scene* scene);
    static int worldCount();
    // The physics phase: steps the active scene's world by the frame's game time.
    static void StepAll();
    static void DropAll();
    // Whether steps of a world where every body sleeps pass without simulating (the default).
    // Off, every step simulates; the results are the same, so this is only for comparing.
    // Engine::Reset turns it back on.
    static void SetPassQuietSteps(bool on);

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* scene() const { return scene_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int staticCount() const { return static_cast<int>(statics_.size()); }
    // Fixed steps of game time passed so far.
    long stepCount() const { return steps_; }
    // Of those, the steps the simulation actually ran; the others found every body asleep.
    long simulatedStepCount() const { return simulated_; }

    // Adds game seconds and runs the fixed steps they complete.
    void Step(float gameSeconds);
    void SyncTransforms();
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      std::uint32_t layerMask);
    void SetGravity(glm::vec3 acceleration);

    // For Rigidbody and BoxCollider.
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddStatic(BoxCollider& collider);
    void RemoveStatic(BoxCollider& collider);
    // A body or collider was added, removed, reshaped, changed kind or moved: the next step
    // simulates, whether or not anything woke.
    void Disturb() { settled_ = false; }

  private:
    void RunFixedStep();
    bool AllAsleep() const;
    void PassQuietSteps(int steps);
    void MoveStrays();
    float Reach(glm::vec3 origin) const;

    Scene* scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<BoxCollider*> statics_;
    double pending_ = 0;  // game seconds not yet stepped
    long steps_ = 0;
    long simulated_ = 0;
    // The last simulated step began with every body asleep, so a further one would change
    // nothing but the broadphase's bookkeeping.
    bool settled_ = false;
    unsigned long strayCheck_ = 0;  // the object tree's generation at the last MoveStrays
};

}  // namespace engine
