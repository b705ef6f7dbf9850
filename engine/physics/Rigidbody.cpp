/*
 * Ties a Bullet body to a game object's transform and box colliders. Setters store a value and
 * either pass it straight to Bullet or call Rebuild, which takes the body out of the world,
 * remakes its shape and mass properties and adds it again. PullTransform carries changes of the
 * transform into the body and PushTransform carries the simulated pose back; the recorded version
 * and poses keep one from mistaking the other's writes for new moves. Teleport needs world_, which
 * OnEnable sets and OnDisable clears.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool InRange(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}
constexpr int kUserIndexBody = 1;
}  // namespace

// Bullet keeps a raw pointer to the shape, so the empty one stands in until there are colliders.
// empty_ and compound_ are declared before body_ and so are destroyed after it.
Rigidbody::Rigidbody() : empty_(std::make_unique<btEmptyShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, empty_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(kUserIndexBody);
}

Rigidbody::~Rigidbody() {
    if (world_) {
        world_->bullet().removeRigidBody(body_.get());
        world_->RemoveBody(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused because Bullet reads a mass of 0 as a static body.
    if (!std::isfinite(mass) || mass <= 0) return;
    mass_ = mass;
    Rebuild();
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    Rebuild();
}

void Rigidbody::SetKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    Rebuild();
}

void Rigidbody::SetDrag(float drag) {
    if (!InRange(drag, 0, 1)) return;
    drag_ = drag;
    body_->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!InRange(drag, 0, 1)) return;
    angularDrag_ = drag;
    body_->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // Infinity passes, unlike in the other setters, and means no limit; AfterFixedStep applies the
    // cap.
    if (std::isnan(radiansPerSecond) || radiansPerSecond < 0) return;
    maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::SetSleepThresholds(float linear, float angular) {
    if (!InRange(linear, 0, 1e30f) || !InRange(angular, 0, 1e30f)) return;
    sleepLinear_ = linear;
    sleepAngular_ = angular;
    body_->setSleepingThresholds(linear, angular);
}

glm::vec3 Rigidbody::velocity() const {
    return ToGlm(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (isKinematic_ || !Finite(velocity)) return;
    body_->setLinearVelocity(ToBt(velocity));
    body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return ToGlm(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (isKinematic_ || !Finite(velocity)) return;
    body_->setAngularVelocity(ToBt(velocity));
    body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
    if (!world_) return gameObject() ? transform().position() : glm::vec3(0);
    return ToGlm(body_->getWorldTransform().getOrigin());
}

void Rigidbody::SetPosition(glm::vec3 world) {
    if (!Finite(world) || !gameObject()) return;
    transform().SetPosition(world);
    if (world_) PullTransform();
}

glm::quat Rigidbody::rotation() const {
    if (!world_) return gameObject() ? transform().rotation() : glm::quat(1, 0, 0, 0);
    return ToGlm(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetRotation(glm::quat world) {
    if (!Finite(world) || !gameObject()) return;
    transform().SetRotation(world);
    if (world_) PullTransform();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic_ || !world_ || !Finite(force)) return;
    // Bullet takes an impulse, so a force is multiplied by the step it acts for: if the step were
    // 0.02 s, a force of 50 would add 1 unit of momentum, while an IMPULSE of 50 adds all 50.
    const float scale = mode == ForceMode::FORCE ? Physics::kFixedStep : 1.0f;
    body_->applyCentralImpulse(ToBt(force * scale));
    body_->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (isKinematic_ || !world_ || !Finite(torque)) return;
    const float scale = mode == ForceMode::FORCE ? Physics::kFixedStep : 1.0f;
    body_->applyTorqueImpulse(ToBt(torque * scale));
    body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (!world_) return true;
    // BeginStep sets a kinematic body's Bullet state from these flags, but only they count a move
    // made since then.
    if (isKinematic_) return !movedInLastStep_ && !movedSinceStep_;
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (isKinematic_) {
        // Counts as a move, so the next BeginStep marks the body active.
        movedSinceStep_ = true;
        return;
    }
    body_->activate(true);
}

void Rigidbody::Sleep() {
    if (isKinematic_) {
        movedSinceStep_ = movedInLastStep_ = false;
        return;
    }
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::OnEnable() {
    // Colliders enabled before this body was added are static until it claims them.
    for (BoxCollider* c : gameObject()->GetComponents<BoxCollider>()) {
        // colliders_ survives OnDisable, so on a second enable its members already have body_ set
        // and are not added twice.
        if (!c->isActiveAndEnabled() || c->body_) continue;
        c->LeaveStatic();
        c->body_ = this;
        colliders_.push_back(c);
    }
    world_ = PhysicsWorld::For(*gameObject());
    if (!world_) return;
    ReadTransform();
    writtenPosition_ = readPosition_;
    writtenRotation_ = readRotation_;
    body_->setWorldTransform(ToBt(readPosition_, readRotation_));
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    movedSinceStep_ = movedInLastStep_ = false;
    world_->AddBody(*this);
    Rebuild();
    body_->activate(true);
}

void Rigidbody::OnDisable() {
    if (!world_) return;
    world_->bullet().removeRigidBody(body_.get());
    world_->RemoveBody(*this);
    world_.reset();
}

void Rigidbody::OnDestroy() {
    for (BoxCollider* c : colliders_) c->body_ = nullptr;
    colliders_.clear();
}

void Rigidbody::AttachCollider(BoxCollider& collider) {
    collider.body_ = this;
    colliders_.push_back(&collider);
    Rebuild();
}

void Rigidbody::DetachCollider(BoxCollider& collider) {
    collider.body_ = nullptr;
    std::erase(colliders_, &collider);
    Rebuild();
}

void Rigidbody::ReadTransform() {
    readVersion_ = transform().version();
    readPosition_ = transform().position();
    readRotation_ = transform().rotation();
    readScale_ = transform().lossyScale();
}

// Bullet wants a body out of the world while its shape, mass or kind changes.
void Rigidbody::Rebuild() {
    btDiscreteDynamicsWorld* bullet = world_ ? &world_->bullet() : nullptr;
    if (bullet && body_->getBroadphaseHandle()) bullet->removeRigidBody(body_.get());
    // The shape comes first because ApplyDynamics takes the inertia from compound_. Both come
    // before addRigidBody, which reads the body's flags to decide whether it is static and gets
    // the world's gravity.
    RebuildShape();
    ApplyDynamics();
    if (!bullet) return;
    world_->Disturb();
    int group = 0;
    for (const BoxCollider* c : colliders_) group |= static_cast<int>(c->layerBit());
    // A body without colliders still moves but meets nothing.
    bullet->addRigidBody(body_.get(), group, group ? -1 : 0);
    if (!useGravity_) body_->setGravity(btVector3(0, 0, 0));
    body_->activate(true);
}

void Rigidbody::RebuildShape() {
    if (colliders_.empty()) {
        // The body is pointed at the new shape before the old compound is freed, here and below,
        // so it is not left with a dangling pointer.
        body_->setCollisionShape(empty_.get());
        compound_.reset();
        return;
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders_.size()));
    float minHalf = std::numeric_limits<float>::max();
    for (BoxCollider* c : colliders_) {
        btBoxShape* box = c->BuildShape(readScale_);
        // Child transforms carry no scale, so the centre is scaled here: x = 1 under a scale of 2
        // sits 2 units along x.
        const glm::vec3 offset = c->center() * readScale_;
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)), box);
        const btVector3 half = box->getHalfExtentsWithMargin();
        minHalf = std::min({minHalf, half.x(), half.y(), half.z()});
    }
    body_->setCollisionShape(compound.get());
    compound_ = std::move(compound);
    // Fast small boxes would pass through thin walls within one step.
    body_->setCcdMotionThreshold(minHalf);
    // The thinnest box sets both values: half extents 0.5, 0.1 and 1 give a threshold of 0.1, past
    // which a step's motion is swept, and a sphere of radius 0.08, which fits inside the box.
    body_->setCcdSweptSphereRadius(minHalf * 0.8f);
    // Bullet keeps one friction and one restitution per body, so the collider claimed first
    // decides for all.
    const BoxCollider* first = colliders_.front();
    body_->setFriction(first->friction());
    body_->setRestitution(first->bounciness());
}

void Rigidbody::ApplyDynamics() {
    if (isKinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        // The empty shape has no inertia to offer, and zero would make Bullet ignore torques. A
        // mass of 3 starts with 0.5 about each axis; a compound overwrites it.
        btVector3 inertia(mass_ / 6, mass_ / 6, mass_ / 6);  // a unit cube's, when shapeless
        if (compound_) compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    // After setMassProps, which sets or clears the static flag by mass.
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    if (useGravity_ && !isKinematic_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        // The flag keeps Bullet from applying the world's gravity when the body is added; gravity
        // already stored in the body has to be cleared separately.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->setDamping(drag_, angularDrag_);
    body_->setSleepingThresholds(sleepLinear_, sleepAngular_);
    body_->updateInertiaTensor();
}

void Rigidbody::Teleport() {
    world_->Disturb();
    body_->setWorldTransform(ToBt(readPosition_, readRotation_));
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so setting
    // both keeps a teleport from looking like motion.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->updateInertiaTensor();
    // Without this, a ray cast before the next step would look for the body at its old place.
    world_->bullet().updateSingleAabb(body_.get());
    if (isKinematic_) {
        movedSinceStep_ = true;
    } else {
        body_->activate(true);
    }
}

void Rigidbody::PullTransform() {
    const Transform& t = transform();
    const std::uint64_t version = t.version();
    if (version == readVersion_) return;
    // Recorded before the checks below, so a version with unchanged or non-finite values is
    // examined once and the last good pose stays in use.
    readVersion_ = version;
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();
    if (position == readPosition_ && rotation == readRotation_ && scale == readScale_) return;
    if (!Finite(position) || !Finite(rotation) || !Finite(scale)) return;
    const bool rescaled = scale != readScale_;
    const bool moved = position != readPosition_ || rotation != readRotation_;
    readPosition_ = position;
    readRotation_ = rotation;
    readScale_ = scale;
    // Rebuild adds the body back at its old pose with the new shape; Teleport then moves it and
    // refreshes its bounds.
    if (rescaled) Rebuild();
    if (moved) Teleport();
}

void Rigidbody::BeginStep() {
    if (!isKinematic_) return;
    // A move counts for one step: flagged before step 1, it makes the body active there, and with
    // no further move step 2 puts it to sleep.
    movedInLastStep_ = movedSinceStep_;
    movedSinceStep_ = false;
    // A resting kinematic body lets the bodies touching it sleep.
    body_->forceActivationState(movedInLastStep_ ? ACTIVE_TAG : ISLAND_SLEEPING);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::AfterFixedStep() {
    if (isKinematic_ || !std::isfinite(maxAngularVelocity_)) return;
    const btVector3 w = body_->getAngularVelocity();
    const btScalar speed = w.length();
    // Scaling keeps the spin axis: (6, 0, 8) has speed 10, and a limit of 5 turns it into (3, 0,
    // 4). The limit is not negative, so speed is above zero when it divides.
    if (speed > maxAngularVelocity_) body_->setAngularVelocity(w * (maxAngularVelocity_ / speed));
}

void Rigidbody::PushTransform() {
    if (isKinematic_) return;
    const btTransform& pose = body_->getWorldTransform();
    const glm::vec3 position = ToGlm(pose.getOrigin());
    const glm::quat rotation = ToGlm(pose.getRotation());
    if (position == writtenPosition_ && rotation == writtenRotation_) return;
    writtenPosition_ = position;
    writtenRotation_ = rotation;
    Transform& t = transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Taking the new version and reading the values back keeps the next PullTransform from
    // treating this write as a move by hand.
    readVersion_ = t.version();
    readPosition_ = t.position();
    readRotation_ = t.rotation();
}

}  // namespace engine
