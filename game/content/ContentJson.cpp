/*
 * Parses one JSON text and hands out its values after checking their type and range. The
 * constructor scans the text before parsing it; callers then walk the tree from the root, passing
 * along the path of each value they check. Failures go through Fail, which throws, so nothing
 * after a failed check runs and the accessors need no error result.
 */
#include "game/content/ContentJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/content/ContentScan.h"

namespace aqar {

namespace {

using Json = ContentJson::Json;

// Numbers, booleans and strings are shown by value; null, arrays and objects give just their type
// name, which keeps a large subtree out of the message.
std::string Describe(const Json& value) {
    if (value.is_number()) return "number " + value.dump();
    if (value.is_boolean()) return value.dump();
    if (value.is_string()) return "string " + ContentJson::Shorten(value.dump());
    return value.type_name();
}

}  // namespace

ContentJson::ContentJson(std::string file, std::string_view text) : file_(std::move(file)) {
    // The scan finds what the document cannot show or survive; the text it passes parses.
    if (auto problem = ContentScan::Scan(text, maxDepth)) Fail(problem->path, problem->problem);
    try {
        root_ = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Parser exceptions become ContentError, so callers have one type to catch.
        Fail("", "cannot be read: " + std::string(e.what()));
    }
}

void ContentJson::ExpectObject(const Json& value, const std::string& path,
                               std::initializer_list<std::string_view> required,
                               std::initializer_list<std::string_view> optional) const {
    if (!value.is_object()) Fail(path, "must be an object, found " + Describe(value));
    auto known = [&](std::string_view key) {
        return std::find(required.begin(), required.end(), key) != required.end() ||
               std::find(optional.begin(), optional.end(), key) != optional.end();
    };
    // Unknown fields are reported before missing ones, so a misspelt "pric" is itself named
    // instead of "price" being called missing.
    for (const auto& [key, member] : value.items()) {
        if (!known(key)) Fail(Member(path, Shorten(key)), "unknown field");
    }
    for (std::string_view key : required) {
        if (!value.contains(key)) Fail(Member(path, key), "missing");
    }
}

void ContentJson::ExpectArray(const Json& value, const std::string& path) const {
    if (!value.is_array()) Fail(path, "must be an array, found " + Describe(value));
}

// The parser holds integers beyond 64 bits as floating point, so 99999999999999999999 arrives as a
// float and still gets the range message. Any smaller float is refused as not whole, even 3.0.
std::int32_t ContentJson::Int(const Json& value, const std::string& path) const {
    const std::string outOfRange = "out of range, must fit a 32-bit integer, found ";
    // Written as a fraction or with an exponent, but far too large to be one.
    if (value.is_number_float() && std::fabs(value.get<double>()) >= 0x1p63)
        Fail(path, outOfRange + value.dump());
    if (value.is_number_float()) Fail(path, "must be a whole number, found " + value.dump());
    if (!value.is_number_integer()) Fail(path, "must be a whole number, found " + Describe(value));
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would become
    // -1 and pass.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                    : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (!fits) Fail(path, outOfRange + value.dump());
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::string ContentJson::String(const Json& value, const std::string& path) const {
    if (!value.is_string()) Fail(path, "must be a string, found " + Describe(value));
    return value.get<std::string>();
}

void ContentJson::Fail(const std::string& path, const std::string& problem) const {
    throw ContentError(file_, path, problem);
}

std::string ContentJson::Member(const std::string& path, std::string_view field) {
    // The root's path is empty, so its fields get no leading dot.
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

std::string ContentJson::Shorten(std::string_view text) {
    constexpr std::size_t limit = 48;
    if (text.size() <= limit) return std::string(text);
    // Back up while the first dropped byte continues a character: if a two-byte one starts at 47,
    // the cut moves from 48 to 47 and drops it whole.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string ContentJson::Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace aqar
