#pragma once
// SDL's D-Bus session and the GL driver's once-only tables (shader compilers included) are kept
// until exit on purpose; the leak checker cannot see through the driver's frames to tell them
// from ours. Allocations made while a scope lives are not reported as leaks; outside sanitizer
// builds it does nothing.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class LibraryAllocationsScope {
  public:
#if defined(__SANITIZE_ADDRESS__)
    LibraryAllocationsScope() {
        __lsan_disable();
    }
    ~LibraryAllocationsScope() {
        __lsan_enable();
    }
#else
    LibraryAllocationsScope() {}
    ~LibraryAllocationsScope() {}
#endif
    LibraryAllocationsScope(const LibraryAllocationsScope&) = delete;
    LibraryAllocationsScope& operator=(const LibraryAllocationsScope&) = delete;
};

}  // namespace engine
