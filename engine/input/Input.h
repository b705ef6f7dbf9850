#pragma once
// The input of the current frame, read by components. A source (SDL, or a script in tests and
// headless runs) fills it at the start of each frame; "Down" and "Up" hold for exactly the frame
// in which the change happened.

#include <functional>
#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

class Input {
  public:
    // Button 0 is the primary pointer: the left mouse button, or held while any finger is
    // down. The pointer position follows the first finger still down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch when out of range
    // "Mouse ScrollWheel" is the only axis; unknown names read 0.
    static float GetAxis(std::string_view name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool quitRequested();

    // Whether the pointer is over a widget; the UI layer installs the test.
    static bool IsPointerOverWidget();
    static void SetPointerOverWidgetTest(std::function<bool(glm::vec2)> test);

    // The source polled each frame (not owned); null means no input at all.
    static void SetSource(InputSource* source);
    static InputSource* source();
    // Runs as the engine's input phase; registered by SetSource.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
