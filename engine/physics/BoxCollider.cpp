/*
 * Keeps one box in the physics along one of two routes, chosen when the component is enabled: as
 * part of a Rigidbody's body, or as a static Bullet object this collider owns. Accepted setter
 * values go through Changed, which rebuilds whichever route is in use. The static route caches the
 * transform it last read, and both rebuilding and pose updates work from that cache.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Degenerate boxes make the contact and ray tests unreliable; a hair of thickness keeps a
// flattened or zero-scaled object well-formed.
constexpr float kMinHalfExtent = 1e-4f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

BoxCollider::BoxCollider() = default;

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) {
    // Neither body nor world is set yet, so the setters only store. A rejected size leaves the
    // default unit box.
    SetSize(size);
    SetCenter(center);
}

BoxCollider::~BoxCollider() {
    LeaveStatic();
}

void BoxCollider::SetSize(glm::vec3 size) {
    // NaN compares false with 0, so the sign tests alone would let it through. Zero is accepted,
    // since BuildShape thickens it.
    if (!Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) return;
    size_ = size;
    Changed();
}

void BoxCollider::SetCenter(glm::vec3 center) {
    if (!Finite(center)) return;
    center_ = center;
    Changed();
}

void BoxCollider::SetLayer(int layer) {
    // layerBit shifts a 32-bit one by this value, which is undefined beyond 31.
    if (layer < 0 || layer > 31) return;
    layer_ = layer;
    Changed();
}

void BoxCollider::SetFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0) return;
    friction_ = friction;
    Changed();
}

void BoxCollider::SetBounciness(float bounciness) {
    if (!std::isfinite(bounciness) || bounciness < 0 || bounciness > 1) return;
    bounciness_ = bounciness;
    Changed();
}

void BoxCollider::OnEnable() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->AttachCollider(*this);
        return;
    }
    JoinStatic();
}

void BoxCollider::OnDisable() {
    if (body_) {
        body_->DetachCollider(*this);
        return;
    }
    LeaveStatic();
}

void BoxCollider::OnDestroy() {
    if (body_) body_->DetachCollider(*this);
    LeaveStatic();
}

// Assigning shape_ frees the previous box, so a caller must hand the new pointer to Bullet before
// the old one is used again. Size (2, 0, 1) at scale (-1, 1, 3) gives half extents (1, 0, 1.5),
// and the flat axis then becomes 0.0001.
btBoxShape* BoxCollider::BuildShape(glm::vec3 scale) {
    glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    half = glm::max(half, glm::vec3(kMinHalfExtent));
    shape_ = std::make_unique<btBoxShape>(ToBt(half));
    return shape_.get();
}

// While neither route is in use the new value is just stored, and the next build picks it up.
void BoxCollider::Changed() {
    if (body_) {
        body_->Rebuild();
    } else if (world_) {
        RebuildStatic();
    }
}

void BoxCollider::JoinStatic() {
    if (world_ || !gameObject()) return;
    world_ = PhysicsWorld::For(*gameObject());
    if (!world_) return;
    object_ = std::make_unique<btCollisionObject>();
    // Index 0 tells ray and contact code that the user pointer is a BoxCollider, so it must be set
    // before anything casts the pointer.
    object_->setUserPointer(this);
    object_->setUserIndex(0);
    object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    readVersion_ = transform().version();
    readPosition_ = transform().position();
    readRotation_ = transform().rotation();
    readScale_ = transform().lossyScale();
    RebuildStatic();
    world_->AddStatic(*this);
    Rest();
}

// Bullet must let go of the object before it is freed, and the world must still be held for both
// removals. A null world_ makes repeated calls harmless.
void BoxCollider::LeaveStatic() {
    if (!world_) return;
    world_->bullet().removeCollisionObject(object_.get());
    world_->RemoveStatic(*this);
    world_.reset();
    object_.reset();
    shape_.reset();
}

void BoxCollider::RebuildStatic() {
    world_->Disturb();
    btDiscreteDynamicsWorld& bullet = world_->bullet();
    // The handle is null on the first build from JoinStatic. Later builds re-add the object
    // because Bullet takes the layer group only on adding.
    if (object_->getBroadphaseHandle()) bullet.removeCollisionObject(object_.get());
    object_->setCollisionShape(BuildShape(readScale_));
    // The centre is scaled, then rotated: centre (1, 0, 0) at scale 2, turned 90 degrees about y,
    // lands at (0, 0, -2) from the object.
    const glm::vec3 offset = readRotation_ * (center_ * readScale_);
    object_->setWorldTransform(ToBt(readPosition_ + offset, readRotation_));
    object_->setFriction(friction_);
    object_->setRestitution(bounciness_);
    bullet.addCollisionObject(object_.get(), static_cast<int>(layerBit()), -1);
    // Asleep like Bullet's own static bodies: two resting objects are never tested together.
    object_->forceActivationState(ISLAND_SLEEPING);
}

void BoxCollider::PullTransform() {
    // Until its object moves (which wakes it), its pose is the one read here.
    Rest();
    const Transform& t = transform();
    const std::uint64_t version = t.version();
    if (version == readVersion_) return;
    readVersion_ = version;
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();
    // A new version with an equal pose stops here, so a settled world is not disturbed for
    // nothing.
    if (position == readPosition_ && rotation == readRotation_ && scale == readScale_) return;
    if (!Finite(position) || !Finite(rotation) || !Finite(scale)) return;
    const bool rescaled = scale != readScale_;
    readPosition_ = position;
    readRotation_ = rotation;
    readScale_ = scale;
    if (rescaled) {
        RebuildStatic();
        return;
    }
    const glm::vec3 offset = rotation * (center_ * scale);
    object_->setWorldTransform(ToBt(position + offset, rotation));
    // The world does not refresh the bounds of sleeping objects by itself, so without this call
    // the broadphase would keep the old place.
    world_->bullet().updateSingleAabb(object_.get());
    world_->Disturb();
}

}  // namespace engine
