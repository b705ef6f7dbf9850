#include "game/trading/TradingPropertyList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/auction/StackLayout.h"
#include "game/trading/TradingPropertyItem.h"

namespace aqar {

void TradingPropertyList::AddProperty(Property* property) {
    if (!property) return;
    if (std::find(tradedProperties.begin(), tradedProperties.end(), property) !=
        tradedProperties.end()) {
        RemoveRow(property);
        Relayout();
        return;
    }
    if (!content || !tradingPropertyItem.valid()) return;
    engine::GameObject* row = tradingPropertyItem.Instantiate(content);
    if (!row) return;
    if (auto* item = row->GetComponent<TradingPropertyItem>()) item->Setup(property);
    items.push_back(row);
    tradedProperties.push_back(property);
    Relayout();
}

void TradingPropertyList::RemoveRow(Property* property) {
    std::erase(tradedProperties, property);
    auto shows = [property](engine::GameObject* row) {
        auto* item = row->GetComponent<TradingPropertyItem>();
        return item && item->property == property;
    };
    auto row = std::find_if(items.begin(), items.end(), shows);
    if (row == items.end()) return;
    engine::GameObject::Destroy(*row);
    items.erase(row);
}

void TradingPropertyList::Relayout() {
    if (!content) return;
    if (auto* layout = content->GetComponent<StackLayout>()) layout->Refresh();
}

}  // namespace aqar
