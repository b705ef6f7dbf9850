#pragma once
// One row of a trading panel: the name, price and colour of a deed that side gives.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aqar {

class Property;

class TradingPropertyItem : public engine::Component {
  public:
    engine::Text* propertyName = nullptr;
    engine::Text* propertyPrice = nullptr;
    engine::Image* propertyColor = nullptr;
    Property* property = nullptr;

    void Setup(Property* deed);
};

}  // namespace aqar
