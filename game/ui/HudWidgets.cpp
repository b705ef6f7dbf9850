/*
 * Builds HUD widgets in layers: Box makes the placed object, Panel and Label each add a drawn
 * component to a Box, and MakeButton puts a Button on a Panel and a Label beneath it. The builders
 * return the component a caller is likely to adjust, or the object itself for Box and Fill. They
 * keep no state of their own, so every widget is reached through its parent or the returned
 * pointer.
 */
#include "game/ui/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/FixArabicText.h"

namespace aqar::hud {

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                        glm::vec2 size, glm::vec2 anchor) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->Place(position, size, anchor);
    return object;
}

engine::GameObject* Fill(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

engine::Image* Panel(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color, float cornerRadius, glm::vec2 anchor) {
    engine::GameObject* object = Box(name, parent, position, size, anchor);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = "round";
    image->cornerRadius = cornerRadius;
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 color,
                    bool fixedArabic) {
    engine::GameObject* object = Box(name, parent, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Added after the text and font size are set, because its Awake shapes whatever the label
    // holds at that moment. Text assigned later is not shaped by it and has to be shaped by the
    // caller.
    if (fixedArabic) object->AddComponent<FixArabicText>();
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                           const std::string& caption, glm::vec2 position, glm::vec2 size,
                           glm::vec4 color, glm::vec2 anchor) {
    // Corner radius and caption size follow the height: a button 100 high gets a radius of 35 and
    // a caption of 45.
    engine::Image* face = Panel(name, parent, position, size, color, size.y * 0.35f, anchor);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = Label("Caption", face->gameObject(), caption, {0, 0}, size, size.y * 0.45f,
                               palette::kWhite);
    text->bold = true;
    return button;
}

void Unavailable(engine::Button& button) {
    button.interactable = false;
    // The old colour is overwritten and not kept, so code that enables the button again must also
    // set its face colour.
    if (auto* face = button.gameObject()->GetComponent<engine::Image>())
        face->color = palette::kMuted;
}

}  // namespace aqar::hud
