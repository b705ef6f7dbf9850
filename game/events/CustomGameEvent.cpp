#include "game/events/CustomGameEvent.h"

namespace aqar {

void CustomGameEvent::AddListener(Callback cb) {
    // An empty callback would throw when invoked.
    if (!cb) return;
    callbacks_.push_back(std::make_shared<const Callback>(std::move(cb)));
}

void CustomGameEvent::RemoveAllListeners() {
    callbacks_.clear();
}

void CustomGameEvent::Invoke(engine::Component* sender, const Payload& data) {
    // Indexed and re-read: callbacks may add to or clear the list while it runs.
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        std::shared_ptr<const Callback> running = callbacks_[i];
        (*running)(sender, data);
    }
}

}  // namespace aqar
