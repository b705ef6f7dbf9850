#pragma once
// A list of callbacks taking a sender and a payload, invoked in the order they were added.
// Callbacks may add or clear callbacks of the same list while it is being invoked.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/Payload.h"

namespace aqar {

class CustomGameEvent {
  public:
    using Callback = std::function<void(engine::Component* sender, const Payload& data)>;

    void AddListener(Callback cb);
    void RemoveAllListeners();
    // Calls every callback in the order added; one added during the call is reached too.
    void Invoke(engine::Component* sender, const Payload& data);
    int callbackCount() const { return static_cast<int>(callbacks_.size()); }

  private:
    // Shared so a callback that clears the list does not destroy itself while it runs.
    std::vector<std::shared_ptr<const Callback>> callbacks_;
};

}  // namespace aqar
