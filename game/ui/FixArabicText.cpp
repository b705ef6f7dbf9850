#include "game/ui/FixArabicText.h"

#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace aqar {

namespace {
// No font metrics headless: an average glyph of the fonts we draw with is about half an em.
constexpr float kGlyphWidthEm = 0.5f;
constexpr char32_t kArabicIndicZero = 0x0660;

// Shaping is a pure function of its input, and a game shows the same few hundred texts again
// and again (deeds, card lines, captions): each is shaped once. The memo is emptied when it
// grows past a bound, so texts with changing numbers cannot make it grow for ever.
class ShapeMemo {
  public:
    template <class Make>
    const std::string& Get(std::string key, Make make) {
        if (auto found = memo_.find(key); found != memo_.end()) return found->second;
        if (memo_.size() >= kMost) Clear();
        const Entry& entry = *memo_.emplace(std::move(key), make()).first;
        if (marked_) added_.push_back(&entry);
        return entry.second;
    }
    void Put(std::string key, std::string shaped) {
        if (memo_.contains(key)) return;
        if (memo_.size() >= kMost) Clear();
        memo_.emplace(std::move(key), std::move(shaped));
    }
    void Mark() {
        marked_ = true;
        added_.clear();
    }
    // Each entry as "<key length> <shaped length>\n", the key, then the shaped text.
    std::string Export() const {
        std::string out;
        for (const Entry* entry : added_) {
            out += std::to_string(entry->first.size()) + ' ' +
                   std::to_string(entry->second.size()) + '\n';
            out += entry->first;
            out += entry->second;
        }
        return out;
    }

  private:
    using Entry = std::pair<const std::string, std::string>;
    void Clear() {
        memo_.clear();
        added_.clear();
    }

    static constexpr std::size_t kMost = 2048;
    std::unordered_map<std::string, std::string> memo_;
    bool marked_ = false;
    std::vector<const Entry*> added_;  // since Mark; the map's entries stay where they are
};

ShapeMemo& Memo() {
    static ShapeMemo memo;
    return memo;
}

// A key of the way of shaping (its first byte), the bits of the numbers it takes, then the text.
std::string WidthKey(std::string_view logical, float maxWidth, float fontSize) {
    char bits[2 * sizeof(float)];
    std::memcpy(bits, &maxWidth, sizeof(float));
    std::memcpy(bits + sizeof(float), &fontSize, sizeof(float));
    std::string key = "w";
    key.append(bits, sizeof bits);
    key.append(logical);
    return key;
}
}  // namespace

std::string FixArabicText::Shape(std::string_view logical) {
    return Memo().Get("s" + std::string(logical),
                      [logical] { return engine::ArabicShaper::Shape(logical); });
}

std::string FixArabicText::ShapeToWidth(std::string_view logical, float maxWidth, float fontSize) {
    return Memo().Get(WidthKey(logical, maxWidth, fontSize),
                      [&] { return ShapeToWidthNow(logical, maxWidth, fontSize); });
}

std::string FixArabicText::ShapeToWidthNow(std::string_view logical, float maxWidth,
                                           float fontSize) {
    const float glyph = fontSize * kGlyphWidthEm;
    auto measure = [glyph](std::string_view shaped) {
        return glyph * static_cast<float>(engine::Utf8::Length(shaped));
    };
    std::string joined;
    for (const std::string& line : engine::ArabicShaper::WrapAndShape(logical, maxWidth, measure)) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

void FixArabicText::SetShaped(engine::Text& label, std::string_view logical) {
    engine::RectTransform* rect = label.rectTransform();
    if (label.wrap && rect && rect->sizeDelta.x > 0) {
        label.text = ShapeToWidth(logical, rect->sizeDelta.x, label.fontSize);
        return;
    }
    label.text = Shape(logical);
}

std::string FixArabicText::Digits(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c >= '0' && c <= '9')
            engine::Utf8::Append(out, kArabicIndicZero + static_cast<char32_t>(c - '0'));
        else
            out += c;  // ASCII digits never occur inside a multi-byte sequence
    }
    return out;
}

std::string FixArabicText::Number(long long value) {
    return Digits(std::to_string(value));
}

void FixArabicText::MarkShaped() {
    Memo().Mark();
}

std::string FixArabicText::ExportShaped() {
    return Memo().Export();
}

void FixArabicText::ImportShaped(std::string_view exported) {
    while (!exported.empty()) {
        const std::size_t line = exported.find('\n');
        if (line == std::string_view::npos) return;
        std::size_t keySize = 0, shapedSize = 0;
        const char* end = exported.data() + line;
        const auto [space, e1] = std::from_chars(exported.data(), end, keySize);
        if (e1 != std::errc() || space == end || *space != ' ') return;
        const auto [at, e2] = std::from_chars(space + 1, end, shapedSize);
        if (e2 != std::errc() || at != end) return;
        exported.remove_prefix(line + 1);
        if (keySize > exported.size() || shapedSize > exported.size() - keySize) return;
        Memo().Put(std::string(exported.substr(0, keySize)),
                   std::string(exported.substr(keySize, shapedSize)));
        exported.remove_prefix(keySize + shapedSize);
    }
}

void FixArabicText::Awake() {
    if (auto* label = gameObject()->GetComponent<engine::Text>()) SetShaped(*label, label->text);
}

}  // namespace aqar
