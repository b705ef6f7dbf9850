/*
 * Keeps a column of deed rows that fits its box. AddProperty either adds or removes a row, and
 * both ways end in Relayout, which rescales the rows before the layout places them.
 */
#include "game/trading/TradingPropertyList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/trading/TradingPropertyItem.h"
#include "game/ui/StackLayout.h"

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
    // Both lists must lose the deed: a leftover entry here would make the next touch remove
    // instead of add, and one in items would point to a destroyed row.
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
    auto* layout = content->GetComponent<StackLayout>();
    if (!layout) return;
    // Runs before Refresh so that the new spacing is used in the same pass.
    FitRows(*layout);
    layout->Refresh();
}

void TradingPropertyList::FitRows(StackLayout& layout) {
    // Rows shrink together once they would run past the list's bottom, where the money
    // button stands, so a long offer stays whole and readable in the panel.
    const auto* box = content->GetComponent<engine::RectTransform>();
    if (items.empty() || !box) return;
    const auto* first = items.front()->GetComponent<engine::RectTransform>();
    if (!first) return;
    const float rowHeight = first->sizeDelta.y;
    const float pitch = rowHeight + kRowGap;
    const float rows = static_cast<float>(items.size());
    // The last row has no gap below it. Ten rows of 54 need 10 * 60 - 6 = 594, so a box of 297
    // gives scale 0.5.
    const float scale = std::min(1.0f, box->sizeDelta.y / (rows * pitch - kRowGap));
    for (engine::GameObject* row : items) row->GetTransform().SetLocalScale(glm::vec3(scale));
    // Scaling leaves sizeDelta unchanged, so the spacing makes up the difference: 60 * 0.5 - 54 =
    // -24, a step of 30 per row. At full size it is simply kRowGap.
    layout.spacing = pitch * scale - rowHeight;
}

}  // namespace aqar
