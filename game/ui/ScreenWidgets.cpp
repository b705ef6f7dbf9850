/*
 * Builds the widgets of the modal screens on top of the HUD's Box and Fill, with the parent as the
 * first argument instead of the name. Picture, Label and Button all start from this class's Box,
 * so they share its pivot rule. Label shapes its text directly as it is built, without a
 * FixArabicText component, and Button reuses Label for its caption.
 */
#include "game/ui/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

engine::GameObject* ScreenWidgets::Box(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                       glm::vec2 size, glm::vec2 anchor) {
    engine::GameObject* object = hud::Box(name, parent, pos, size, anchor);
    // With the pivot on the anchor, pos is measured between matching points: anchor {1, 1} and pos
    // {-20, -20} leave the widget's top right corner 20 in from the parent's.
    object->GetComponent<engine::RectTransform>()->pivot = anchor;
    return object;
}

engine::GameObject* ScreenWidgets::Fill(engine::GameObject* parent, std::string name) {
    return hud::Fill(name, parent);
}

engine::Image* ScreenWidgets::Picture(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                      glm::vec2 size, std::string sprite, glm::vec4 color,
                                      glm::vec2 anchor) {
    auto* image = Box(parent, std::move(name), pos, size, anchor)->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

engine::Text* ScreenWidgets::Label(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                   glm::vec2 size, std::string_view logical, float fontSize,
                                   glm::vec4 color, glm::vec2 anchor) {
    auto* label = Box(parent, std::move(name), pos, size, anchor)->AddComponent<engine::Text>();
    // Shaped as one piece with no wrapping to size, so a long text needs its line breaks handled
    // by the caller. Assigning text later bypasses this shaping.
    label->text = engine::ArabicShaper::Shape(logical);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* ScreenWidgets::Button(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                      glm::vec2 size, std::string_view caption, glm::vec4 color,
                                      std::function<void()> onClick, glm::vec2 anchor) {
    engine::GameObject* object = Box(parent, std::move(name), pos, size, anchor);
    auto* face = object->AddComponent<engine::Image>();
    face->sprite = "round";
    face->color = color;
    auto* button = object->AddComponent<engine::Button>();
    // An empty std::function throws when called, so it is never registered as a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    engine::Text* label =
        Label(object, "Caption", {0, 0}, size, caption, size.y * 0.42f, Colors::white);
    label->bold = true;
    // Replaces the fixed size given to Label, so the caption follows the button's rect if that is
    // resized later.
    label->GetComponent<engine::RectTransform>()->Stretch();
    return button;
}

// Covers its parent's area, so the parent must itself span the screen for the shade to do so.
engine::Image* ScreenWidgets::Backdrop(engine::GameObject* parent) {
    engine::GameObject* object = Fill(parent, "Backdrop");
    auto* image = object->AddComponent<engine::Image>();
    image->color = Colors::backdrop;
    return image;
}

}  // namespace aqar
