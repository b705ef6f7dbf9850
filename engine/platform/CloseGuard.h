#pragma once
// Whether a request to close the window is carried out. A guard installed by the game can hold
// the first request back (to ask first) and let a later one or its own request through.

#include <functional>

namespace engine {

class CloseGuard {
  public:
    // Answers true to let the window close; empty lets every request through.
    static void Set(std::function<bool()> guard);
    // The window asks this when a person closes it.
    static bool MayClose();
    // The program's own request to close, carried out at the next frame.
    static void RequestClose();
    // True once after RequestClose.
    static bool TakeRequest();
    static void Reset();
};

}  // namespace engine
