#pragma once
// The list inside the fundraising card: one row per asset, made from the row template.

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace aqar {

class AssetItem;
class FundraisingItem;

class AssetList : public engine::Component {
  public:
    engine::Template assetItem;
    engine::GameObject* contentTransform = nullptr;  // within the card; lives as long as it

    AssetItem* AddItem(const FundraisingItem& item);
};

}  // namespace aqar
