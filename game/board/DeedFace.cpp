/*
 * Puts a deed's picture under a holder, from the property's own card asset when that is valid and
 * otherwise drawn from its data. The drawn face stacks a panel, a colour band with the name, and
 * rows for price, rent and mortgage.
 */
#include "game/board/DeedFace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Property.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
// Light bands (the white group) would swallow white letters.
glm::vec4 InkOn(glm::vec4 band) {
    // Weights the channels by perceived brightness: yellow gives 0.299 + 0.587 = 0.886 and takes
    // dark ink, pure red gives 0.299 and takes white.
    const float light = 0.299f * band.r + 0.587f * band.g + 0.114f * band.b;
    return light > 0.65f ? hud::palette::kInk : hud::palette::kWhite;
}

void DrawFace(const Property& property, engine::GameObject& picture) {
    using namespace hud;
    if (!picture.GetComponent<engine::RectTransform>())
        picture.AddComponent<engine::RectTransform>()->Stretch();
    // The panel is created before the band and the labels so that they are drawn over it.
    Panel("Face", &picture, {0, 0}, {300, 400}, palette::kWhite, 18.0f);
    const glm::vec4 band = property.GetPropertyColor();
    Panel("Band", &picture, {0, 140}, {276, 96}, band, 12.0f);
    engine::Text* name = Label("Name", &picture, "", {0, 140}, {260, 90}, 34, InkOn(band), false);
    name->bold = true;
    name->wrap = true;
    FixArabicText::SetShaped(*name, property.propertyName);
    // The rent row tells what a visitor pays now: the rung's rent, a quarter while mortgaged.
    const std::string rent = "الإيجار " + std::to_string(property.GetRentAmount());
    const std::string rows[] = {"السعر " + std::to_string(property.price),
                                property.isMortgaged ? rent + " (مرهون)" : rent,
                                "الرهن " + std::to_string(property.mortgage)};
    // Rows step down by 70, so the three sit at 30, -40 and -110.
    float y = 30;
    for (const std::string& row : rows) {
        engine::Text* line =
            Label("Row", &picture, "", {0, y}, {260, 56}, 32, palette::kInk, false);
        FixArabicText::SetShaped(*line, row);
        y -= 70;
    }
}
}  // namespace

engine::Handle<engine::GameObject> ShowDeedCard(const Property& property,
                                                engine::GameObject& holder) {
    engine::GameObject* picture = property.card.valid()
                                      ? property.card.Instantiate(&holder)
                                      : engine::GameObject::Create("Card", &holder);
    if (!picture) return {};
    // The search includes inactive children, so a card that has graphics, even hidden ones, is not
    // drawn over; an empty one gets the drawn face.
    if (!picture->GetComponentInChildren<engine::Graphic>(true)) DrawFace(property, *picture);
    return picture->GetHandle();
}

}  // namespace aqar
