#pragma once
// The event trace of --trace: one JSON object per line for every channel raise, in the order
// the raises start, written while the scope lives.

#include <ostream>

namespace aqar {

class EventTraceScope {
  public:
    explicit EventTraceScope(std::ostream& out);
    ~EventTraceScope();
    EventTraceScope(const EventTraceScope&) = delete;
    EventTraceScope& operator=(const EventTraceScope&) = delete;

  private:
    std::ostream& out_;
};

}  // namespace aqar
