/*
 * Copies one asset's amounts, name and colour into the row's widgets, passing over each widget
 * that is not linked.
 */
#include "game/hud/AssetItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Property.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void AssetItem::Setup(const FundraisingItem& item) {
    if (mortgageValue) mortgageValue->text = FixArabicText::Number(item.mortgageValue);
    if (addonsValue) addonsValue->text = FixArabicText::Number(item.downgradeValue);
    if (totalValue) totalValue->text = FixArabicText::Number(item.GetValue());
    // The amounts are already written by now; without a deed, the name and colour stay as the
    // template made them.
    if (!item.property) return;
    if (propertyName) FixArabicText::SetShaped(*propertyName, item.property->propertyName);
    if (propertyColor) propertyColor->color = item.property->GetPropertyColor();
}

}  // namespace aqar
