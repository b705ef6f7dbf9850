#pragma once
// One row of the fundraising card: what a released asset yields from its addons and its
// mortgage, their sum, the deed's name and its colour group.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aqar {

class FundraisingItem;

class AssetItem : public engine::Component {
  public:
    engine::Text* mortgageValue = nullptr;
    engine::Text* addonsValue = nullptr;
    engine::Text* totalValue = nullptr;
    engine::Text* propertyName = nullptr;
    engine::Image* propertyColor = nullptr;

    void Setup(const FundraisingItem& item);
};

}  // namespace aqar
