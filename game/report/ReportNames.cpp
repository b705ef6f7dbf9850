/*
 * Turns the keys and numbers of a report into the Arabic text and colours a reader sees. Label
 * functions look a key up in a fixed table and fall back to the key itself, so an unknown name
 * still shows. GroupColour gives a web colour for a group key, and Figure formats each number,
 * with Percent built on top of it.
 */
#include "game/report/ReportNames.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "game/board/EnumNames.h"
#include "game/ui/FixArabicText.h"

namespace aqar::report {

namespace {
const std::map<std::string, std::string>& GroupLabels() {
    // Built once, on the first call, from the enum's own name table, so a colour added there gets
    // a label without a change here. Gas stations have no Property_Color and are entered by hand.
    static const std::map<std::string, std::string> labels = [] {
        std::map<std::string, std::string> out{{"GAS", "محطات الوقود"}};
        for (const auto& [name, color] : EnumNames<Property_Color>::values)
            out[std::string(name)] = PropertyColorCaption(color, "بلا لون");
        return out;
    }();
    return labels;
}

// Returns a copy of the label, or of the key when the table has no entry.
std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
    auto found = table.find(key);
    return found == table.end() ? key : found->second;
}
}  // namespace

std::string GroupKey(Property_Color color) {
    return PropertyColorName(color);
}

std::string GroupLabel(const std::string& key) {
    return Lookup(GroupLabels(), key);
}

std::string GroupColour(const std::string& key) {
    // The gas group is not a colour name, so it is answered before the enum is parsed. A key that
    // parses to nothing gives black.
    if (key == "GAS") return "#6b7280";
    const std::optional<Property_Color> color = ParseEnumName<Property_Color>(key);
    if (!color) return "#000000";
    const glm::vec4 rgba = PropertyColorToColor(*color);
    // Room for '#', six hex digits and the closing null.
    char text[8];
    // Channels from 0 to 1 are scaled and rounded to 0 to 255, two digits each: 0.5 gives 127.5,
    // rounded to 128 and written as 80.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(rgba.r * 255)),
                  int(std::lround(rgba.g * 255)), int(std::lround(rgba.b * 255)));
    return text;
}

std::string SquareTypeKey(SquareType type) {
    return EnumName(type);
}

std::string SquareLabel(const SquareDef& square) {
    // A square with a deed goes by the deed's name; the captions below serve the squares without
    // one, by their type.
    if (square.property) return square.property->propertyName;
    static const std::map<std::string, std::string> captions{
        {"START", "البداية"}, {"CLUB", "النادي"}, {"BUS", "الحافلة"},
        {"PRISON", "السجن"},  {"LUCK", "حظ"},     {"COURT", "محكمة"}};
    return Lookup(captions, SquareTypeKey(square.squareType));
}

// The table's keys must match the names under which the actions are counted, or the raw key
// appears in the report.
std::string ActionLabel(const std::string& key) {
    static const std::map<std::string, std::string> labels{{"purchases", "شراء عقار"},
                                                           {"auctions", "مزادات"},
                                                           {"auctionSales", "بيع بالمزاد"},
                                                           {"trades", "مبادلات"},
                                                           {"upgrades", "إضافات مبنية"},
                                                           {"mortgages", "رهن"},
                                                           {"redemptions", "فك رهن"},
                                                           {"fundraisings", "جمع أموال"},
                                                           {"bankruptcies", "إفلاس"},
                                                           {"luckCards", "بطاقات حظ"},
                                                           {"courtCards", "بطاقات محكمة"},
                                                           {"prisonEntries", "دخول السجن"},
                                                           {"prisonTurnsStayed", "أدوار في السجن"},
                                                           {"bailPaid", "كفالة مدفوعة"},
                                                           {"jailCardsUsed", "بطاقات عفو مستعملة"},
                                                           {"rolledOut", "خروج بزوج"},
                                                           {"clubMemberships", "عضوية النادي"}};
    return Lookup(labels, key);
}

// Card kinds work the same way; the key "other" has a label of its own, while an unlisted kind
// shows as it is.
std::string CardKindLabel(const std::string& key) {
    static const std::map<std::string, std::string> labels{
        {"move", "انتقال"},     {"gain", "ربح مال"},     {"pay", "دفع مال"},
        {"skip", "تفويت جولة"}, {"prison", "إلى السجن"}, {"jailCard", "بطاقة عفو"},
        {"other", "أخرى"}};
    return Lookup(labels, key);
}

std::string Figure(double value, int decimals) {
    char text[64];
    // Decimals sets the digits after the point, with rounding; text beyond 63 characters would be
    // cut off.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out;
    // The point and the minus are swapped one character at a time, before the digits are passed
    // on: -12.5 gets U+2212 in front and U+066B in the middle.
    for (const char* c = text; *c; ++c) {
        if (*c == '.')
            out += "\u066b";  // Arabic decimal separator
        else if (*c == '-')
            out += "\u2212";
        else
            out += *c;
    }
    // Isolated left to right, so a sign or a separator stays where it belongs in Arabic text.
    return "\u2066" + FixArabicText::Digits(out) + "\u2069";
}

std::string Percent(double share, int decimals) {
    // Takes a fraction, so 0.25 is shown as 25. The Arabic percent sign is added after Figure has
    // closed its isolate, so it takes its place from the text around it.
    return Figure(share * 100.0, decimals) + "\u066a";
}

}  // namespace aqar::report
