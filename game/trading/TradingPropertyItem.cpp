/*
 * Copies a deed's shaped name, price and group colour into whichever of the row's widgets are
 * present.
 */
#include "game/trading/TradingPropertyItem.h"

#include <string>

#include "engine/text/ArabicShaper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Property.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void TradingPropertyItem::Setup(Property* deed) {
    // Kept because TradingPropertyList finds the row to remove by comparing this pointer.
    property = deed;
    if (!property) return;
    if (propertyName) propertyName->text = engine::ArabicShaper::Shape(property->propertyName);
    if (propertyPrice) propertyPrice->text = FixArabicText::Number(property->price);
    if (propertyColor)
        propertyColor->color = Property::PropertyColorToColor(property->propertyColor);
}

}  // namespace aqar
