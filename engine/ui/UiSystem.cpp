/*
 * Keeps the registered canvases and the widget being pressed, and connects the pointer to them.
 * DrawList walks the canvases from lowest to highest sorting order, HitTest reads that list
 * backwards, and SelectableAt looks up the hierarchy from the graphic that was hit. Step runs in
 * the UI phase: a press picks a widget, held frames drag it and the release ends the press.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
std::vector<Canvas*> canvases;  // registration order
// A handle, so Step asks again through Get on each frame and gives up when it yields null.
Handle<Selectable> pressed;
std::function<void(Selectable&)> clickObserver;

std::vector<Canvas*> Sorted() {
    std::vector<Canvas*> out = canvases;
    // The sort must be stable: canvases with equal sortingOrder keep their registration order, so
    // the later one draws on top.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Collect(GameObject& o, float factor, std::vector<UiSystem::DrawItem>& out) {
    if (!o.activeInHierarchy()) return;
    const glm::vec3 s = o.GetTransform().localScale();
    if (s.x == 0 || s.y == 0) return;  // hidden, children included
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const UiRect r = rt->ScreenRect();
        if (r.empty()) continue;
        out.push_back({g, r, factor});
    }
    // Children follow their parent's graphics, so they draw over them and HitTest finds them
    // first. A disabled graphic does not hide the children.
    for (const auto& child : o.Children()) Collect(*child, factor, out);
}
}  // namespace

void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end())
        canvases.push_back(canvas);
    Engine::AddSystem("ui", FramePhase::UI, &UiSystem::Step, &UiSystem::Reset);
    Input::SetPointerOverWidgetTest(&UiSystem::IsOverWidget);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(canvases, canvas);
}

std::vector<UiSystem::DrawItem> UiSystem::DrawList() {
    std::vector<DrawItem> out;
    for (Canvas* c : Sorted()) Collect(*c->gameObject(), c->ScaleFactor(), out);
    return out;
}

Graphic* UiSystem::HitTest(glm::vec2 p) {
    const std::vector<DrawItem> items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->graphic->raycastTarget && it->screenRect.Contains(p)) return it->graphic;
    return nullptr;
}

Selectable* UiSystem::SelectableAt(glm::vec2 p) {
    Graphic* g = HitTest(p);
    if (!g) return nullptr;
    // Only the topmost graphic counts: if no Selectable is found from it, widgets behind it are
    // not tried.
    Selectable* s = g->gameObject()->GetComponentInParent<Selectable>();
    return s && s->isActiveAndEnabled() ? s : nullptr;
}

void UiSystem::Step() {
    const glm::vec2 p = Input::mousePosition();
    auto toCanvas = [p](Selectable* s) {
        Canvas* c = s->gameObject()->GetComponentInParent<Canvas>();
        return c ? p / c->ScaleFactor() : p;
    };
    if (Input::GetMouseButtonDown(0)) {
        if (Selectable* s = SelectableAt(p)) {
            pressed = HandleOf(s);
            // A non-interactable widget is still remembered as pressed, but gets no pointer calls.
            s->pressed_ = true;
            if (s->interactable) s->OnPointerDown(toCanvas(s));
        }
        return;
    }
    Selectable* s = pressed.Get();
    if (!s) return;
    if (Input::GetMouseButton(0)) {
        if (s->interactable && s->isActiveAndEnabled()) s->OnDrag(toCanvas(s));
    } else {
        // The press is cleared before the interactable check, so a widget switched off while held
        // does not stay pressed.
        pressed.Reset();
        s->pressed_ = false;
        if (!s->interactable) return;
        // Decided before the observer and the widget run, since either may change what lies under
        // the pointer.
        const bool inside = SelectableAt(p) == s;
        if (inside && clickObserver) clickObserver(*s);
        s->OnPointerUp(toCanvas(s), inside);
    }
}

void UiSystem::SetClickObserver(std::function<void(Selectable&)> observer) {
    clickObserver = std::move(observer);
}

// The click observer is kept across a reset.
void UiSystem::Reset() {
    canvases.clear();
    pressed.Reset();
}

}  // namespace engine
