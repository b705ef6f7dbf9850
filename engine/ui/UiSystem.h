#pragma once
// Walks the enabled canvases: the draw list (back to front, hierarchy order within a canvas),
// hit testing (topmost first) and the dispatch of pointer presses to widgets.

#include <functional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;

class UiSystem {
  public:
    struct DrawItem {
        Graphic* graphic;
        UiRect screenRect;  // pixels, origin bottom-left
        float scaleFactor;  // reference pixels to screen pixels
    };

    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    static std::vector<DrawItem> DrawList();
    // The topmost graphic that catches the pointer at a screen point, or null.
    static Graphic* HitTest(glm::vec2 screenPoint);
    static Selectable* SelectableAt(glm::vec2 screenPoint);
    static bool IsOverWidget(glm::vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }
    // Clicks the widget under a screen point as the pointer would (tests, scripted runs).
    static void Step();
    static void Reset();
    // Told of each release of the pointer over the interactable widget it pressed (a person's
    // click, tap or slide), before the widget acts on it. One at a time; empty removes it.
    static void SetClickObserver(std::function<void(Selectable&)> observer);
};

}  // namespace engine
