#include "game/content/ContentScan.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentJson.h"

namespace aqar {

namespace {

using Json = ContentJson::Json;

// "[json.exception.parse_error.101] parse error at line 2, column 3: x" -> "malformed JSON at
// line 2, column 3: x", with the token the parser quotes cut short: it may be most of the file.
std::string ParseProblem(const std::string& what) {
    std::string text = what;
    if (auto close = text.find("] ");
        text.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        text = text.substr(close + 2);
    if (text.rfind("parse error ", 0) == 0) text = text.substr(12);
    const std::string lastRead = "; last read: '";
    if (auto at = text.find(lastRead); at != std::string::npos && text.back() == '\'') {
        const std::size_t from = at + lastRead.size();
        text = text.substr(0, from) +
               ContentJson::Shorten(std::string_view(text).substr(from, text.size() - 1 - from)) +
               "'";
    }
    return "malformed JSON " + text;
}

// Follows the path of every event; returning false stops the scan at the first problem.
class Scanner : public nlohmann::json_sax<Json> {
  public:
    explicit Scanner(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t& text) override {
        Count();
        // The parser keeps a whole number beyond 64 bits as a double; it is too large, not a
        // fraction.
        if (text.find_first_of(".eE") != string_t::npos) return true;
        return Stop(Path(),
                    "out of range, must fit a 32-bit integer, found " + ContentJson::Shorten(text));
    }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override {
        Frame& top = frames_.back();
        top.key = key;
        if (!top.keys.insert(key).second && !duplicate_) duplicate_ = Path();
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // 406 is the one range error of parsing: a number beyond a double.
        if (error.id == 406)
            return Stop(NextPath(), "number out of range: " + ContentJson::Shorten(token));
        return Stop("", ParseProblem(error.what()));
    }

    const std::optional<ContentScan::Problem>& problem() const { return problem_; }
    const std::optional<std::string>& duplicate() const { return duplicate_; }

  private:
    struct Frame {
        bool isArray;
        std::set<std::string> keys;
        std::string key;
        long index = -1;
    };

    bool Value() {
        Count();
        return true;
    }
    void Count() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    bool Open(bool isArray) {
        Count();
        if (frames_.size() >= maxDepth_)
            return Stop(Path(), "nested deeper than " + std::to_string(maxDepth_) + " levels");
        frames_.push_back({isArray, {}, {}});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    bool Stop(std::string path, std::string problem) {
        problem_ = ContentScan::Problem{std::move(path), std::move(problem)};
        return false;
    }

    // The path of the value being read, before its event has come.
    std::string NextPath() {
        Count();
        return Path();
    }
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            path = frame.isArray ? ContentJson::Element(path, static_cast<std::size_t>(frame.index))
                                 : ContentJson::Member(path, ContentJson::Shorten(frame.key));
        }
        return path;
    }

    std::size_t maxDepth_;
    std::vector<Frame> frames_;
    std::optional<ContentScan::Problem> problem_;
    std::optional<std::string> duplicate_;
};

}  // namespace

std::optional<ContentScan::Problem> ContentScan::Scan(std::string_view text, std::size_t maxDepth) {
    Scanner scanner(maxDepth);
    Json::sax_parse(text.begin(), text.end(), &scanner);
    if (scanner.problem()) return scanner.problem();
    if (scanner.duplicate()) return Problem{*scanner.duplicate(), "field appears more than once"};
    return std::nullopt;
}

}  // namespace aqar
