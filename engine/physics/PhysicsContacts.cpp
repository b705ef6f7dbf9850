/*
 * Turns the solver's contact results into one ContactImpulse for each touching pair that involves
 * a body, and hands it to the single stored observer. With no observer set, Report returns before
 * reading any contacts.
 */
#include "engine/physics/PhysicsContacts.h"

#include <btBulletDynamicsCommon.h>

#include <utility>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// A function-local static is built on first use, so it is ready whenever a caller asks.
std::function<void(const ContactImpulse&)>& Observer() {
    static std::function<void(const ContactImpulse&)> observer;
    return observer;
}

// Bodies carry user index 1, static colliders 0 (see Rigidbody and BoxCollider).
Rigidbody* BodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == 1 ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}
BoxCollider* ColliderOf(const btCollisionObject* o) {
    return o->getUserIndex() == 0 ? static_cast<BoxCollider*>(o->getUserPointer()) : nullptr;
}
}  // namespace

void PhysicsContacts::SetObserver(std::function<void(const ContactImpulse&)> observer) {
    Observer() = std::move(observer);
}

bool PhysicsContacts::observed() {
    return static_cast<bool>(Observer());
}

void PhysicsContacts::Report(btDispatcher& dispatcher) {
    const auto& observer = Observer();
    if (!observer) return;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        ContactImpulse contact;
        // Contact points are summed per pair: a box resting on four points of 0.5 each is reported
        // once with 2.0.
        for (int p = 0; p < manifold->getNumContacts(); ++p)
            contact.impulse += manifold->getContactPoint(p).getAppliedImpulse();
        // A manifold can exist for a pair that is close but exerts no push.
        if (contact.impulse <= 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        // Puts a body first: for floor and die, the die becomes the body and the floor
        // otherCollider. Two bodies keep Bullet's order.
        if (!BodyOf(a)) std::swap(a, b);
        contact.body = BodyOf(a);
        if (!contact.body) continue;
        contact.otherBody = BodyOf(b);
        contact.otherCollider = ColliderOf(b);
        observer(contact);
    }
}

}  // namespace engine
