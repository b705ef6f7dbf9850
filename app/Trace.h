#pragma once
// The event trace of --trace: one JSON object per line for every channel raise, in the order
// the raises start, written while the scope lives. With listeners, each line also names the
// listeners the raise reached, in order, and is written once the outermost raise has ended.

#include <cstddef>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

namespace aqar {

class EventTraceScope {
  public:
    explicit EventTraceScope(std::ostream& out, bool withListeners = false);
    ~EventTraceScope();
    EventTraceScope(const EventTraceScope&) = delete;
    EventTraceScope& operator=(const EventTraceScope&) = delete;

  private:
    std::ostream& out_;
    bool withListeners_;
    std::vector<nlohmann::ordered_json> pending_;  // lines of the raises not yet ended
    std::vector<std::size_t> open_;                // their indices, innermost last
};

}  // namespace aqar
