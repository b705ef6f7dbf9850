/*
 * Passes enabling, resting and waking on to Lifecycle, which runs the hooks and keeps the update
 * list; enabled_ is written first because Lifecycle::Activate reads it again.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

bool Component::isDestroyed() const {
    return destroyed_ || (owner_ && owner_->isDestroyed());
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

void Component::Rest() {
    Lifecycle::Rest(*this);
}

void Component::Wake() {
    Lifecycle::Wake(*this);
}

}  // namespace engine
