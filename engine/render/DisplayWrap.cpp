/*
 * Splits display-ordered text into paragraphs and words, then packs the words greedily into lines
 * by measuring joined candidates. Lines picks the filling direction for each paragraph, and both
 * fillers return half-open index spans, first line first, which Join turns back into text. Words
 * are views into the caller's text until then, so that text must outlive the call.
 */
#include "engine/render/DisplayWrap.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {
// Gives one piece more than there are separators, so empty pieces are kept: "a\n\nb" yields "a",
// "" and "b".
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t end; (end = text.find(by, start)) != std::string_view::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

std::string Join(const std::vector<std::string_view>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

// Greedy lines over words taken from the left; lines keep their words in display order.
std::vector<std::pair<size_t, size_t>> FillFromLeft(const std::vector<std::string_view>& words,
                                                    float maxWidth,
                                                    const DisplayWrap::Measure& measure) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t from = 0;
    while (from < words.size()) {
        // A line starts with one word before anything is measured, so the loop moves on even when
        // that word is too wide.
        size_t to = from + 1;
        while (to < words.size() && measure(Join(words, from, to + 1)) <= maxWidth) ++to;
        spans.emplace_back(from, to);
        from = to;
    }
    return spans;
}

// With three words 40 wide, spaces of 10 and a limit of 100, the spans are {1, 3} and then {0, 1}:
// the last two words form the first line.
std::vector<std::pair<size_t, size_t>> FillFromRight(const std::vector<std::string_view>& words,
                                                     float maxWidth,
                                                     const DisplayWrap::Measure& measure) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t to = words.size();
    while (to > 0) {
        size_t from = to - 1;
        while (from > 0 && measure(Join(words, from - 1, to)) <= maxWidth) --from;
        spans.emplace_back(from, to);
        to = from;
    }
    return spans;
}
}  // namespace

bool DisplayWrap::IsRightToLeft(std::string_view shaped) {
    // A single letter in these ranges decides for the whole text, even when the rest is Latin.
    for (char32_t c : Utf8::Decode(shaped)) {
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

std::vector<std::string> DisplayWrap::Lines(std::string_view shaped, float maxWidth,
                                            const Measure& measure) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : Split(shaped, '\n')) {
        // Text that fits is kept as it is, and an empty paragraph stays as a blank line.
        if (paragraph.empty() || measure(paragraph) <= maxWidth) {
            lines.emplace_back(paragraph);
            continue;
        }
        // Repeated spaces give empty words, which Join turns back into spaces within a line; the
        // space at a break is dropped.
        const std::vector<std::string_view> words = Split(paragraph, ' ');
        const auto spans = IsRightToLeft(paragraph) ? FillFromRight(words, maxWidth, measure)
                                                    : FillFromLeft(words, maxWidth, measure);
        for (auto [from, to] : spans) lines.push_back(Join(words, from, to));
    }
    return lines;
}

}  // namespace engine
