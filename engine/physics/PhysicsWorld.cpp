#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr double kStep = Physics::kFixedStep;
bool passQuietSteps = true;

std::vector<std::shared_ptr<PhysicsWorld>>& Worlds() {
    static std::vector<std::shared_ptr<PhysicsWorld>> worlds;
    return worlds;
}

btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

bool IsLive(const Scene* scene) {
    return scene && scene == SceneManager::ActiveSceneOrNull();
}

// Drops the worlds of scenes that are gone; bodies of kept objects in them move on.
void Prune() {
    std::vector<std::shared_ptr<PhysicsWorld>> dead;
    auto& worlds = Worlds();
    for (auto it = worlds.begin(); it != worlds.end();) {
        if (IsLive((*it)->scene())) {
            ++it;
            continue;
        }
        dead.push_back(*it);
        it = worlds.erase(it);
    }
    for (auto& w : dead) w->SyncTransforms();
}

// Static colliders never meet each other; without this every square touching the floor costs a
// box-box test each step.
struct SkipStaticPairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
    }
};
SkipStaticPairs skipStaticPairs;

// Hits on colliders of the mask only; the callback's own filter sees whole bodies.
struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
    LayerRay(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), mask(layerMask) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = static_cast<int>(layerMask);
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        BoxCollider* c = ColliderOf(result);
        if (!c || !(c->layerBit() & mask)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(result, inWorld);
    }
    static BoxCollider* ColliderOf(const btCollisionWorld::LocalRayResult& result) {
        const btCollisionObject* o = result.m_collisionObject;
        if (o->getUserIndex() == 0) return static_cast<BoxCollider*>(o->getUserPointer());
        // A body's compound shape holds its colliders in order.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        const auto& colliders = static_cast<Rigidbody*>(o->getUserPointer())->colliders();
        if (child < 0 || child >= static_cast<int>(colliders.size())) return nullptr;
        return colliders[static_cast<std::size_t>(child)];
    }
    std::uint32_t mask;
    BoxCollider* collider = nullptr;
};
}  // namespace

void PhysicsWorld::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    gCalculateCombinedFrictionCallback = &Average;
    gCalculateCombinedRestitutionCallback = &AverageBounce;
    gDeactivationTime = Physics::sleepDelay();
    Engine::AddSystem("physics", FramePhase::PHYSICS, &PhysicsWorld::StepAll, [] {
        PhysicsWorld::DropAll();
        passQuietSteps = true;
        Physics::ResetSettings();
    });
}

Scene* PhysicsWorld::SceneOf(const GameObject& object) {
    Scene* scene = object.GetScene();
    return scene == SceneManager::PersistentScene() ? SceneManager::ActiveScene() : scene;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::For(const GameObject& object) {
    return For(SceneOf(object));
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::For(Scene* scene) {
    if (!scene) return nullptr;
    Install();
    Prune();
    for (auto& w : Worlds())
        if (w->scene() == scene) return w;
    auto world = std::make_shared<PhysicsWorld>(scene);
    Worlds().push_back(world);
    return world;
}

PhysicsWorld* PhysicsWorld::Find(const Scene* scene) {
    for (auto& w : Worlds())
        if (w->scene() == scene && IsLive(scene)) return w.get();
    return nullptr;
}

int PhysicsWorld::worldCount() {
    return static_cast<int>(Worlds().size());
}

void PhysicsWorld::StepAll() {
    Prune();
    if (PhysicsWorld* w = Find(SceneManager::ActiveSceneOrNull())) w->Step(Time::deltaTime());
}

void PhysicsWorld::DropAll() {
    Worlds().clear();
}

void PhysicsWorld::SetPassQuietSteps(bool on) {
    passQuietSteps = on;
}

namespace {
// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, about 4 MB
// cleared when a world is made; a board's few bodies use a few dozen, and past the pool
// Bullet takes memory from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene* scene)
    : scene_(scene),
      config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    world_->setGravity(ToBt(Physics::gravity()));
    // Static colliders update their own boxes when they move.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(&skipStaticPairs);
}

PhysicsWorld::~PhysicsWorld() {
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void PhysicsWorld::Step(float gameSeconds) {
    if (!std::isfinite(gameSeconds) || gameSeconds <= 0) return;
    pending_ += gameSeconds;
    // The tolerance lets three frames' worth of float time make three steps, not two.
    int steps = static_cast<int>(std::floor(pending_ / kStep + 1e-3));
    pending_ = std::max(0.0, pending_ - steps * kStep);
    if (steps > Physics::kMaxStepsPerFrame) {
        steps = Physics::kMaxStepsPerFrame;
        pending_ = 0;
    }
    if (steps == 0) return;
    SyncTransforms();
    for (Rigidbody* b : bodies_) b->BeginStep();
    const bool asleep = AllAsleep();
    if (asleep && settled_ && passQuietSteps) {
        PassQuietSteps(steps);
        return;
    }
    for (int i = 0; i < steps; ++i) RunFixedStep();
    settled_ = asleep;
    for (Rigidbody* b : bodies_) b->PushTransform();
}

void PhysicsWorld::RunFixedStep() {
    world_->stepSimulation(Physics::kFixedStep, 1, Physics::kFixedStep);
    ++steps_;
    ++simulated_;
    if (PhysicsContacts::observed()) PhysicsContacts::Report(*dispatcher_);
    for (Rigidbody* b : bodies_) b->AfterFixedStep();
}

// Whether every body is asleep now (kinematic ones as BeginStep left them). Static colliders
// always are. A push, a force, a move by hand or a change of kind wakes a body.
bool PhysicsWorld::AllAsleep() const {
    for (const Rigidbody* b : bodies_)
        if (b->body_->getActivationState() != ISLAND_SLEEPING) return false;
    return true;
}

// In a world where every body sleeps and one step has already run so, a step moves nothing
// and sets nothing it did not set before: sleeping bodies keep their poses and zero speeds,
// no pair needs a contact test, no island is solved. Only the broadphase moves on (it rebuilds
// its trees a little each step, and that order reaches the next throw's contacts), so it runs
// alone, step for step, and later throws come out bit for bit as if every step had run.
void PhysicsWorld::PassQuietSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
        world_->computeOverlappingPairs();
        ++steps_;
    }
}

void PhysicsWorld::SyncTransforms() {
    if (strayCheck_ != Lifecycle::TreeGeneration()) {
        strayCheck_ = Lifecycle::TreeGeneration();
        MoveStrays();
    }
    for (Rigidbody* b : bodies_) b->PullTransform();
    // A static collider rests while its object has not moved since it was last read.
    for (BoxCollider* c : statics_)
        if (!c->resting()) c->PullTransform();
}

// Kept objects whose scene was replaced join the next one's world.
void PhysicsWorld::MoveStrays() {
    std::vector<Rigidbody*> bodies;
    for (Rigidbody* b : bodies_)
        if (SceneOf(*b->gameObject()) != scene_) bodies.push_back(b);
    std::vector<BoxCollider*> statics;
    for (BoxCollider* c : statics_)
        if (SceneOf(*c->gameObject()) != scene_) statics.push_back(c);
    for (Rigidbody* b : bodies) {
        b->OnDisable();
        b->OnEnable();
    }
    for (BoxCollider* c : statics) {
        c->LeaveStatic();
        c->JoinStatic();
    }
}

float PhysicsWorld::Reach(glm::vec3 origin) const {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const glm::vec3 a = glm::abs(ToGlm(lo) - origin), b = glm::abs(ToGlm(hi) - origin);
    return glm::length(glm::max(a, b)) + 1.0f;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask) {
    SyncTransforms();
    // Bodies moved in the last step still have the boxes from before it.
    world_->updateAabbs();
    if (world_->getNumCollisionObjects() == 0) return std::nullopt;
    const float length = std::min(maxDistance, Reach(origin));
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    LayerRay ray(from, to, layerMask);
    world_->rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = ray.collider;
    hit.rigidbody = ray.collider->attachedRigidbody();
    hit.gameObject = ray.collider->gameObject();
    hit.point = ToGlm(ray.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
    hit.distance = ray.m_closestHitFraction * length;
    return hit;
}

void PhysicsWorld::SetGravity(glm::vec3 acceleration) {
    world_->setGravity(ToBt(acceleration));
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    Disturb();
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    Disturb();
    std::erase(bodies_, &body);
}

void PhysicsWorld::AddStatic(BoxCollider& collider) {
    Disturb();
    if (std::find(statics_.begin(), statics_.end(), &collider) == statics_.end())
        statics_.push_back(&collider);
}

void PhysicsWorld::RemoveStatic(BoxCollider& collider) {
    Disturb();
    std::erase(statics_, &collider);
}

}  // namespace engine
