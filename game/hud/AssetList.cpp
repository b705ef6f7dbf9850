/*
 * Makes a row under the content object, moves it down by its index and fills it from the asset.
 */
#include "game/hud/AssetList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/AssetItem.h"

namespace aqar {

namespace {
constexpr float kRowHeight = 64.0f;
}  // namespace

AssetItem* AssetList::AddItem(const FundraisingItem& item) {
    engine::GameObject* parent = contentTransform ? contentTransform : gameObject();
    // Counted before the row is made, so the first gets 0 and stays at the top, and the third gets
    // 2 and moves down 128.
    const int row = parent->childCount();
    AssetItem* added = assetItem.Instantiate<AssetItem>(parent);
    if (!added) return nullptr;
    // Rows stack down from the top of the list.
    if (auto* rect = added->gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.y -= kRowHeight * static_cast<float>(row);
    added->Setup(item);
    return added;
}

}  // namespace aqar
