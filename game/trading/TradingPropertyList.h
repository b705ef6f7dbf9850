#pragma once
// The deeds one side of an offer gives, one row each; a second touch of a deed takes its row
// out again. items and tradedProperties stay in step.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace aqar {

class Property;
class StackLayout;

class TradingPropertyList : public engine::Component {
  public:
    engine::GameObject* content = nullptr;
    engine::Template tradingPropertyItem;
    std::vector<engine::GameObject*> items;
    std::vector<Property*> tradedProperties;

    // Adds a row for the deed, or removes the one it has.
    void AddProperty(Property* property);

    // The gap between rows at full size, reference pixels.
    static constexpr float kRowGap = 6.0f;

  private:
    void RemoveRow(Property* property);
    void Relayout();
    void FitRows(StackLayout& layout);
};

}  // namespace aqar
