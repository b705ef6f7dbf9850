#pragma once
// Where --trace writes: standard output for "-", else a file or a device (/dev/null). The file
// is opened without waiting, so a pipe nobody reads cannot hold a run before its first frame;
// pipes and sockets are refused (a shell pipe on "-" does their job).

#include <memory>
#include <ostream>
#include <string>

namespace aqar {

// Null with the reason in error (one line, naming the path) when path cannot take the trace.
std::unique_ptr<std::ostream> OpenTraceOutput(const std::string& path, std::string& error);

}  // namespace aqar
