/*
 * Turns game objects and values into the Arabic words that the log joins into sentences. Null
 * players, deeds and squares become "؟", so a sentence can be built without checking them first.
 * Goods builds on Name, Amount and List.
 */
#include "game/log/LogWords.h"

#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"

namespace aqar::logwords {

std::string Name(const PlayerBehavior* player) {
    return player ? player->playerName : "؟";
}

std::string Name(const Property* deed) {
    return deed ? deed->propertyName : "؟";
}

std::string Name(const SquareBehavior* square) {
    if (!square) return "؟";
    // The deed comes first, so the square's type matters only where there is none.
    if (square->property) return square->property->propertyName;
    switch (square->squareType) {
        case SquareType::LUCK:
            return "خانة الحظ";
        case SquareType::COURT:
            return "خانة المحكمة";
        case SquareType::CLUB:
            return "النادي";
        case SquareType::PRISON:
            return "السجن";
        case SquareType::BUS:
            return "الحافلة";
        case SquareType::START:
            return "البداية";
        // These two are named by their deed; without one they end as "؟".
        case SquareType::PROPERTY:
        case SquareType::GAS_STATION:
            break;
    }
    return "؟";
}

std::string Figures(std::string_view text) {
    return FixArabicText::Digits(text);
}

std::string Amount(std::int64_t value) {
    return FixArabicText::Number(value);
}

std::string ToName(std::string_view name) {
    constexpr std::string_view kArticle = "ال";
    // The match and the cut both count bytes, so exactly the article is removed: "الأزرق" becomes
    // "للأزرق".
    if (name.starts_with(kArticle)) return "لل" + std::string(name.substr(kArticle.size()));
    return "لـ" + std::string(name);
}

std::string List(const std::vector<std::string>& items) {
    if (items.empty()) return "لا شيء";
    std::string out = items.front();
    // Only the last item takes "و": three items read "A، B وC", and a single one stands alone.
    for (std::size_t i = 1; i < items.size(); ++i)
        out += (i + 1 == items.size() ? " و" : "، ") + items[i];
    return out;
}

std::string Goods(const std::vector<SquareBehavior*>& squares, std::int32_t money) {
    std::vector<std::string> items;
    for (const SquareBehavior* square : squares) items.push_back(Name(square));
    // Zero money is left out; with no squares either, List answers "لا شيء".
    if (money > 0) items.push_back(Amount(money));
    return List(items);
}

}  // namespace aqar::logwords
