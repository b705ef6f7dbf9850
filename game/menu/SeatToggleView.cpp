/*
 * Derives the look from the toggle on each refresh and writes back only the lock of a switch that
 * depends on another toggle.
 */
#include "game/menu/SeatToggleView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

void SeatToggleView::Refresh() {
    if (!toggle) return;
    if (shownBy) {
        const bool shown = shownBy->isOn();
        const float s = shown ? 1.0f : 0.0f;
        // Hiding is by scale, so the object itself stays active.
        gameObject()->GetTransform().SetLocalScale({s, s, s});
        // Set before the alpha below is computed, which reads this flag.
        toggle->interactable = shown;
        if (!shown) return;
    }
    const bool computer = toggle->isOn();
    const float alpha = toggle->interactable ? 1.0f : 0.55f;
    if (knob) knob->anchoredPosition.x = computer ? computerX : personX;
    if (knobImage) knobImage->color = computer ? onColor : offColor;
    auto paint = [alpha](engine::Text* label, bool chosen) {
        if (!label) return;
        label->color = chosen ? hud::palette::kInk : hud::palette::kWhite;
        label->color.a = alpha;
    };
    paint(personLabel, !computer);
    paint(computerLabel, computer);
    // The face is fainter than the captions: 0.45 when usable, about 0.25 when locked.
    if (face) face->color.a = 0.45f * alpha;
}

}  // namespace aqar
