/*
 * Collects knock volumes from the contacts passed to Add until Take hands them over. Add filters
 * out contacts without a die and those too weak, and scales the rest between the two thresholds.
 */
#include "game/sound/DiceHits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/Rigidbody.h"
#include "game/players/DiceStat.h"

namespace aqar {

namespace {
bool IsDie(const engine::Rigidbody* body) {
    return body && body->gameObject() && body->gameObject()->GetComponent<DiceStat>();
}
}  // namespace

void DiceHits::Add(const engine::ContactImpulse& contact) {
    const bool die = IsDie(contact.body), otherDie = IsDie(contact.otherBody);
    if (!die && !otherDie) return;
    // When two dice touch, the first one's mass is used and a single knock is stored.
    const engine::Rigidbody* body = die ? contact.body : contact.otherBody;
    if (!(body->mass() > 0)) return;
    const float change = contact.impulse / body->mass();
    if (!(change > kFaintest)) return;
    // A change of 2.75 gives 0.25 + 0.75 * 2.25 / 4.5 = 0.625. Knocks just above the threshold
    // start near 0.25, and 5 or more gives 1.
    knocks_.push_back(
        std::min(1.0f, 0.25f + 0.75f * (change - kFaintest) / (kLoudest - kFaintest)));
}

std::vector<float> DiceHits::Take() {
    std::vector<float> out;
    out.swap(knocks_);
    std::sort(out.begin(), out.end(), std::greater<float>());
    if (out.size() > kPerFrame) out.resize(kPerFrame);
    return out;
}

}  // namespace aqar
