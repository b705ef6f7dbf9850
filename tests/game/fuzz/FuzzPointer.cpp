/*
 * Turns one seeded random stream into pointer input, a frame at a time. A drag or pinch spans
 * several calls of Step, so its remaining frames and positions are kept between calls and it is
 * finished before a new press is considered. Widget targets come from the draw list, filtered by
 * the hit test.
 */
#include "FuzzPointer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fuzztest {

int FrameFactor() {
    const char* text = std::getenv("AQAR_FUZZ_FACTOR");
    if (!text) return 1;
    char* end = nullptr;
    const long factor = std::strtol(text, &end, 10);
    // The whole text must be a number: "10x" leaves end at the x and gives 1. A value too large
    // for long comes back as LONG_MAX and fails the upper bound.
    return end != text && *end == '\0' && factor >= 1 && factor <= 1000 ? int(factor) : 1;
}

std::vector<engine::Selectable*> ReachableWidgets() {
    std::vector<engine::Selectable*> out;
    for (const engine::UiSystem::DrawItem& item : engine::UiSystem::DrawList()) {
        auto* widget = item.graphic->gameObject()->GetComponentInParent<engine::Selectable>();
        if (!widget || !widget->interactable || !widget->isActiveAndEnabled()) continue;
        if (widget->gameObject()->isDestroyed()) continue;
        // Several graphics can belong to one widget, such as a background and its label, so a
        // widget already listed is skipped.
        if (std::find(out.begin(), out.end(), widget) != out.end()) continue;
        auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // A widget covered at its centre is left out, even if its edges could still be pressed.
        if (engine::UiSystem::SelectableAt(rect->ScreenRect().center()) == widget)
            out.push_back(widget);
    }
    return out;
}

std::string Describe(const std::vector<engine::Selectable*>& widgets) {
    std::string out;
    for (engine::Selectable* w : widgets)
        out += (out.empty() ? "" : ", ") + w->gameObject()->GetName();
    return out.empty() ? "(none)" : out;
}

glm::vec2 FuzzPointer::RandomPoint() {
    // A little beyond the screen's edges too: a pointer may leave the window.
    std::uniform_real_distribution<float> x(-20.0f, screen_.x + 20.0f),
        y(-20.0f, screen_.y + 20.0f);
    // Braces evaluate left to right, so x is drawn before y whatever the compiler.
    return {x(rng_), y(rng_)};
}

void FuzzPointer::Step(float pressChance, float onWidgetChance) {
    if (dragFrames_ > 0) {
        // A drag wanders; it lets go on its last frame.
        std::normal_distribution<float> d(0.0f, 25.0f);
        dragAt_ += glm::vec2(d(rng_), d(rng_));
        input_.MoveTo(dragAt_);
        // A drag started with a count of 1 moves once and lets go in the same call.
        if (--dragFrames_ == 0) input_.Release();
        return;
    }
    if (pinchFrames_ > 0) {
        std::normal_distribution<float> d(0.0f, 15.0f);
        for (int f = 0; f < 2; ++f) {
            fingers_[f] += glm::vec2(d(rng_), d(rng_));
            input_.TouchMove(f + 1, fingers_[f]);
        }
        if (--pinchFrames_ == 0) {
            input_.TouchUp(1);
            input_.TouchUp(2);
        }
        return;
    }
    // The short circuit matters for replay: while the input is busy no random number is drawn.
    if (!input_.idle() || !Chance(pressChance)) return;
    // Counted before the kind is chosen, so drags, pinches and wheel turns are presses too.
    ++presses_;
    if (Chance(onWidgetChance)) {
        const std::vector<engine::Selectable*> widgets = ReachableWidgets();
        // With no reachable widget the press falls through to the random gestures below.
        if (!widgets.empty()) {
            engine::Selectable* w =
                widgets[std::uniform_int_distribution<std::size_t>(0, widgets.size() - 1)(rng_)];
            const engine::UiRect r =
                w->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
            // Mostly the centre, sometimes anywhere on it (a slider's track, an edge).
            glm::vec2 at = r.center();
            if (Chance(0.3f))
                at = {std::uniform_real_distribution<float>(r.min.x, r.max.x)(rng_),
                      std::uniform_real_distribution<float>(r.min.y, r.max.y)(rng_)};
            input_.Click(at);
            ++widgetPresses_;
            return;
        }
    }
    // Eleven equal chances: 0 to 6 click, 7 and 8 drag, 9 turns the wheel, 10 pinches.
    const int kind = std::uniform_int_distribution<int>(0, 10)(rng_);
    if (kind == 10) {
        for (int f = 0; f < 2; ++f) {
            fingers_[f] = RandomPoint();
            input_.TouchDown(f + 1, fingers_[f]);
        }
        pinchFrames_ = std::uniform_int_distribution<int>(1, 40)(rng_);
    } else if (kind < 7) {
        input_.Click(RandomPoint());
    } else if (kind < 9) {
        dragAt_ = RandomPoint();
        input_.MoveTo(dragAt_);
        input_.Press();
        dragFrames_ = std::uniform_int_distribution<int>(1, 40)(rng_);
    } else {
        input_.MoveTo(RandomPoint());
        input_.Scroll(std::uniform_real_distribution<float>(-3.0f, 3.0f)(rng_));
    }
}

}  // namespace fuzztest
