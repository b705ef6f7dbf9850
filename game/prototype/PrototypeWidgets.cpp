/*
 * Small factories for the prototype's widgets. Rect creates the object and places it, and the
 * other makers start from it, adding an image, a text or a button and returning that component so
 * the caller can adjust it further. TextOn stands apart and only picks a readable ink.
 */
#include "game/prototype/PrototypeWidgets.h"

#include "engine/ui/RectTransform.h"

namespace aqar {

namespace {
const glm::vec4 kButtonColor{0.93f, 0.72f, 0.24f, 1};
const glm::vec4 kButtonText{0.1f, 0.08f, 0.05f, 1};
}  // namespace

engine::GameObject* PrototypeWidgets::Rect(const std::string& name, engine::GameObject* parent,
                                           glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>()->Place(position, size, anchor);
    return o;
}

engine::Image* PrototypeWidgets::Panel(const std::string& name, engine::GameObject* parent,
                                       glm::vec2 position, glm::vec2 size, glm::vec4 color,
                                       glm::vec2 anchor) {
    auto* image = Rect(name, parent, position, size, anchor)->AddComponent<engine::Image>();
    image->color = color;
    // Panels are backdrops, so they are kept out of pointer hits and don't cover the buttons.
    image->raycastTarget = false;
    return image;
}

engine::Text* PrototypeWidgets::Label(const std::string& name, engine::GameObject* parent,
                                      glm::vec2 position, glm::vec2 size, const std::string& text,
                                      float fontSize, glm::vec4 color, glm::vec2 anchor) {
    auto* label = Rect(name, parent, position, size, anchor)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* PrototypeWidgets::Button(const std::string& name, engine::GameObject* parent,
                                         glm::vec2 position, glm::vec2 size,
                                         const std::string& caption, float fontSize,
                                         glm::vec2 anchor) {
    engine::GameObject* o = Rect(name, parent, position, size, anchor);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = "round";
    // The radius follows the height, so buttons of different sizes look alike: 44 high gives 11,
    // 17 high gives 4.25.
    image->cornerRadius = size.y * 0.25f;
    // Unlike Panel, raycastTarget is not switched off here, since this image is the button's
    // clickable face.
    image->color = kButtonColor;
    auto* button = o->AddComponent<engine::Button>();
    engine::Text* label = Label("Caption", o, {0, 0}, size, caption, fontSize, kButtonText);
    label->bold = true;
    return button;
}

glm::vec4 PrototypeWidgets::TextOn(glm::vec4 background) {
    // Weights green most and blue least, as the eye does; alpha is ignored. The jail grey comes to
    // about 0.62 and takes dark ink, while a red of (0.9, 0.2, 0.2) comes to about 0.41 and takes
    // white.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.55f ? glm::vec4(0.08f, 0.08f, 0.1f, 1) : glm::vec4(1, 1, 1, 1);
}

}  // namespace aqar
