#include "game/ui/FixArabicText.h"

#include <cstring>
#include <string>
#include <unordered_map>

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
        if (memo_.size() >= kMost) memo_.clear();
        return memo_.emplace(std::move(key), make()).first->second;
    }

  private:
    static constexpr std::size_t kMost = 2048;
    std::unordered_map<std::string, std::string> memo_;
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

void FixArabicText::Awake() {
    if (auto* label = gameObject()->GetComponent<engine::Text>()) SetShaped(*label, label->text);
}

}  // namespace aqar
