#pragma once
// A player's panel: name, balance ("LOST" at 0 or below) and one row per deed held, matched
// to deeds by the row's name label. Rows are stacked 20 units apart by how many exist, so a
// row added after a removal can land on a remaining one. Once it declares a winner the panel
// only refreshes its balance label, which the winner's call then overwrites.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prototype/PropertyHUD.h"
#include "game/prototype/Unit.h"

namespace aqar {

class GameSystem;

class TowDPlayerHud : public engine::Component {
  public:
    static constexpr float kRowSpacing = 20;

    engine::Text* nameText = nullptr;
    engine::Text* balanceText = nullptr;
    engine::GameObject* propertiesParent = nullptr;
    engine::Template phObject;
    GameSystem* gameSystem = nullptr;
    std::vector<PropertyHUD*> propertyHUDS;
    bool isGameOver = false;
    std::int32_t propertiesCounter = 0;
    engine::Image* background = nullptr;  // tinted for the player whose turn it is

    void SetHud(const Unit& unit);
    void AddProperty(const TwoDProperty& property);
    void RemoveProperty(PropertyHUD* row);
    void ChangeLevel(PropertyHUD& row, Addon addon);
    void SetColor(PropertyHUD& row, Property_Color color);
    void DeclareWinner(const Unit& unit);
    PropertyHUD* RowFor(std::string_view propertyName) const;

    // The row colours, channels as stored (values above 1 show at full intensity).
    static glm::vec4 RowColor(Property_Color color);
    static const char* LevelText(Addon addon);
};

}  // namespace aqar
