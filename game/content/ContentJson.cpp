#include "game/content/ContentJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace aqar {

namespace {

using Json = ContentJson::Json;

// Where the parser is, so a repeated key (which the parser would silently collapse, losing one
// value), nesting past the limit and a number beyond a double can be reported with their path.
class ParseTracker {
  public:
    // Thrown from the parse when a value opens one level too many.
    struct TooDeep {
        std::string path;
    };

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                CountElement();
                if (frames_.size() >= ContentJson::maxDepth) throw TooDeep{Path()};
                frames_.push_back({event == Json::parse_event_t::array_start, {}, {}, -1});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!frames_.empty()) frames_.pop_back();
                break;
            case Json::parse_event_t::key:
                OnKey(parsed.get<std::string>());
                break;
            case Json::parse_event_t::value:
                CountElement();
                break;
        }
        return true;
    }

    const std::optional<std::string>& duplicate() const { return duplicate_; }

    // The path of the value the parser is reading now, before it has been reported.
    std::string NextPath() const {
        if (frames_.empty() || !frames_.back().isArray) return Path();
        std::vector<Frame> ahead = frames_;
        ++ahead.back().index;
        return PathOf(ahead);
    }

  private:
    struct Frame {
        bool isArray;
        std::set<std::string> keys;
        std::string key;
        long index;
    };

    void CountElement() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    void OnKey(const std::string& key) {
        if (frames_.empty()) return;
        Frame& top = frames_.back();
        top.key = key;
        if (top.keys.insert(key).second || duplicate_) return;
        duplicate_ = Path();
    }

    std::string Path() const { return PathOf(frames_); }

    static std::string PathOf(const std::vector<Frame>& frames) {
        std::string path;
        for (const Frame& frame : frames) {
            path = frame.isArray ? ContentJson::Element(path, static_cast<std::size_t>(frame.index))
                                 : ContentJson::Member(path, ContentJson::Shorten(frame.key));
        }
        return path;
    }

    std::vector<Frame> frames_;
    std::optional<std::string> duplicate_;
};

// "[json.exception.parse_error.101] parse error at line 2, column 3: x" -> "malformed JSON at
// line 2, column 3: x".
std::string ParseProblem(const std::string& what) {
    std::string text = what;
    if (auto close = text.find("] ");
        text.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        text = text.substr(close + 2);
    if (text.rfind("parse error ", 0) == 0) text = text.substr(12);
    // The parser quotes the whole token it stopped in, which may be most of the file.
    const std::string lastRead = "; last read: '";
    if (auto at = text.find(lastRead); at != std::string::npos && text.back() == '\'') {
        const std::size_t from = at + lastRead.size();
        text = text.substr(0, from) +
               ContentJson::Shorten(std::string_view(text).substr(from, text.size() - 1 - from)) +
               "'";
    }
    return "malformed JSON " + text;
}

// "... number overflow parsing '1e400'" -> "1e400".
std::string QuotedToken(const std::string& what) {
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open == std::string::npos || close <= open) return what;
    return ContentJson::Shorten(std::string_view(what).substr(open + 1, close - open - 1));
}

std::string Describe(const Json& value) {
    if (value.is_number()) return "number " + value.dump();
    if (value.is_boolean()) return value.dump();
    if (value.is_string()) return "string " + ContentJson::Shorten(value.dump());
    return value.type_name();
}

}  // namespace

ContentJson::ContentJson(std::string file, std::string_view text) : file_(std::move(file)) {
    ParseTracker tracker;
    try {
        root_ = Json::parse(text.begin(), text.end(), std::ref(tracker));
    } catch (const ParseTracker::TooDeep& deep) {
        Fail(deep.path, "nested deeper than " + std::to_string(maxDepth) + " levels");
    } catch (const Json::parse_error& e) {
        Fail("", ParseProblem(e.what()));
    } catch (const Json::out_of_range& e) {
        // The only one parsing throws: a number too large for a double.
        Fail(tracker.NextPath(), "number out of range: " + QuotedToken(e.what()));
    } catch (const Json::exception& e) {
        Fail(tracker.NextPath(), "cannot be read: " + std::string(e.what()));
    }
    if (tracker.duplicate()) Fail(*tracker.duplicate(), "field appears more than once");
}

void ContentJson::ExpectObject(const Json& value, const std::string& path,
                               std::initializer_list<std::string_view> required,
                               std::initializer_list<std::string_view> optional) const {
    if (!value.is_object()) Fail(path, "must be an object, found " + Describe(value));
    auto known = [&](std::string_view key) {
        return std::find(required.begin(), required.end(), key) != required.end() ||
               std::find(optional.begin(), optional.end(), key) != optional.end();
    };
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

std::int32_t ContentJson::Int(const Json& value, const std::string& path) const {
    const std::string outOfRange = "out of range, must fit a 32-bit integer, found ";
    // The parser keeps a whole number beyond 64 bits as a double: too large, not a fraction.
    if (value.is_number_float() && std::fabs(value.get<double>()) >= 0x1p63)
        Fail(path, outOfRange + value.dump());
    if (value.is_number_float()) Fail(path, "must be a whole number, found " + value.dump());
    if (!value.is_number_integer()) Fail(path, "must be a whole number, found " + Describe(value));
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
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
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

std::string ContentJson::Shorten(std::string_view text) {
    constexpr std::size_t limit = 48;
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string ContentJson::Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace aqar
