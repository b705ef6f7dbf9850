/*
 * Keeps a player's panel in step with its Unit. SetHud drives the work: it adds rows for new
 * deeds, drops rows whose deed is gone, then rewrites the level on the rows that remain. The text
 * of a row's name label is the only link between row and deed, so deed names must differ within
 * one player. DeclareWinner freezes the name and rows.
 */
#include "game/prototype/TowDPlayerHud.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

void TowDPlayerHud::SetHud(const Unit& unit) {
    if (balanceText) balanceText->text = unit.balance <= 0 ? "LOST" : std::to_string(unit.balance);
    if (isGameOver) return;
    if (nameText) nameText->text = unit.unitName;
    // Additions come before removals and levels, so a deed bought since the last call gets its row
    // and its level in the same pass.
    for (const auto& p : unit.properties)
        if (!RowFor(p->propertyName)) AddProperty(*p);
    // A copy: removal edits the list.
    const std::vector<PropertyHUD*> rows = propertyHUDS;
    for (PropertyHUD* row : rows) {
        const bool held =
            std::any_of(unit.properties.begin(), unit.properties.end(), [&](const auto& p) {
                return row->propertyName && p->propertyName == row->propertyName->text;
            });
        if (!held) RemoveProperty(row);
    }
    for (const auto& p : unit.properties)
        if (PropertyHUD* row = RowFor(p->propertyName)) ChangeLevel(*row, p->addon);
}

void TowDPlayerHud::AddProperty(const TwoDProperty& property) {
    if (!phObject.valid() || !propertiesParent) return;
    engine::GameObject* object = phObject.Instantiate(propertiesParent);
    auto* row = object ? object->GetComponentInChildren<PropertyHUD>(true) : nullptr;
    // A row without a name label could not be found by RowFor, and SetHud would add another one on
    // each call, so the new object is destroyed instead.
    if (!row || !row->propertyName) {
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    // RemoveProperty destroys row->row, so it defaults to the whole instantiated object.
    if (!row->row) row->row = object;
    // The offset is taken from where the template stands: with two rows counted, the new one goes
    // 40 units below that place.
    if (auto* rect = row->row->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.y -= kRowSpacing * static_cast<float>(propertiesCounter);
    row->propertyName->text = property.propertyName;
    SetColor(*row, property.color);
    row->gameSystem = gameSystem;
    propertyHUDS.push_back(row);
    ++propertiesCounter;
}

void TowDPlayerHud::RemoveProperty(PropertyHUD* row) {
    auto it = std::find(propertyHUDS.begin(), propertyHUDS.end(), row);
    // A row that is not in the list is ignored, which keeps the counter equal to the number of
    // rows listed.
    if (it == propertyHUDS.end()) return;
    propertyHUDS.erase(it);
    engine::GameObject::Destroy(row->row ? row->row : row->gameObject());
    --propertiesCounter;
}

void TowDPlayerHud::ChangeLevel(PropertyHUD& row, Addon addon) {
    if (row.level) row.level->text = LevelText(addon);
}

void TowDPlayerHud::SetColor(PropertyHUD& row, Property_Color color) {
    if (row.panel) row.panel->color = RowColor(color);
}

void TowDPlayerHud::DeclareWinner(const Unit& unit) {
    isGameOver = true;
    if (nameText) nameText->text = unit.unitName;
    if (balanceText) balanceText->text = "You WON!";
}

// Gives the first row whose label matches exactly, or null when the deed has no row yet.
PropertyHUD* TowDPlayerHud::RowFor(std::string_view propertyName) const {
    for (PropertyHUD* row : propertyHUDS)
        if (row->propertyName && row->propertyName->text == propertyName) return row;
    return nullptr;
}

glm::vec4 TowDPlayerHud::RowColor(Property_Color color) {
    switch (color) {
        case Property_Color::VIOLET:
            return {150, 0, 255, 1};
        case Property_Color::GREEN:
            return {0, 255, 30, 1};
        case Property_Color::RED:
            return {255, 0, 0, 1};
        case Property_Color::ORANGE:
            return {1, 0.5882353f, 0, 1};
        case Property_Color::PINK:
            return {255, 90, 12, 1};
        case Property_Color::CYAN:
            return {255, 255, 0, 1};
        case Property_Color::WHITE:
            return {255, 255, 255, 1};
        case Property_Color::BLUE:
            return {0, 65, 255, 1};
        case Property_Color::BROWN:
        case Property_Color::NONE:
            break;
    }
    // Brown and colourless deeds get a fully transparent panel.
    return {0, 0, 0, 0};
}

const char* TowDPlayerHud::LevelText(Addon addon) {
    switch (addon) {
        case Addon::NONE:
            return "Lvl 0";
        case Addon::GARAGE:
            return "Lvl 1";
        case Addon::LOUNGE:
            return "Lvl 2";
        case Addon::MARKET:
            return "Lvl 3";
    }
    return "Lvl 0";
}

}  // namespace aqar
