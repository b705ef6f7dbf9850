#pragma once
// A widget's action list: read, replaced and invoked by code exactly as a press would.

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Action = std::function<void(Args...)>;
    void AddListener(Action action) { actions_.push_back(std::move(action)); }
    void RemoveAllListeners() { actions_.clear(); }
    int GetListenerCount() const { return static_cast<int>(actions_.size()); }
    const std::vector<Action>& listeners() const { return actions_; }
    void Invoke(Args... args) {
        // A copy: an action may replace the list (a card rewiring its own button).
        const std::vector<Action> actions = actions_;
        for (const Action& a : actions)
            if (a) a(args...);
    }

  private:
    std::vector<Action> actions_;
};

}  // namespace engine
