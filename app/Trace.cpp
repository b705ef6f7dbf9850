#include "app/Trace.h"

namespace aqar {

EventTraceScope::EventTraceScope(std::ostream& out) : out_(out) {}
EventTraceScope::~EventTraceScope() { out_.flush(); }

}  // namespace aqar
