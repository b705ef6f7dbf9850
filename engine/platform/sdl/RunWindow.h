#pragma once
// The game in a window: opens it, makes the renderer, runs the frame loop over whatever scene
// is loaded, and closes everything in order. Returns the process's exit status: 0, or 1 when
// no window or GL context could be had or the screenshot could not be saved; the reason goes
// to error when given, else to the log.

#include <string>

#include "engine/platform/sdl/WindowOptions.h"

namespace engine {

int RunWindow(const WindowOptions& options, std::string* error = nullptr);

}  // namespace engine
