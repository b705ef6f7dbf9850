/*
 * Splits UTF-8 text into paragraphs and turns each into display order through ShapedParagraph.
 * Shape emits a paragraph as one line, while WrapAndShape fills lines greedily, word by word.
 * Words are always picked in logical order and a line is reordered only after its range is chosen;
 * wrapping reordered text would put the end of a right-to-left sentence first.
 */
#include "engine/text/ArabicShaper.h"

#include "engine/text/ShapedParagraph.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The no-break space U+00A0 is left out, so words joined by it stay on one line.
bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Calls visit(paragraph) for every '\n'-separated paragraph, carriage returns dropped.
template <typename Visit>
void ForEachParagraph(const std::u32string& all, Visit&& visit) {
    std::u32string paragraph;
    // Runs one step past the end so that the last paragraph is visited too: "a\n\nb" gives "a", ""
    // and "b", and an empty text gives one empty paragraph.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == U'\n') {
            visit(paragraph);
            paragraph.clear();
        } else if (all[i] != U'\r') {
            paragraph.push_back(all[i]);
        }
    }
}

// A half-open range of indices into the paragraph's Text(), not into the UTF-8 input.
struct Word {
    size_t start;
    size_t end;
};

std::vector<Word> SplitWords(const std::u32string& text) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBreakingSpace(text[i])) ++i;
        const size_t start = i;
        bool visible = false;
        for (; i < text.size() && !IsBreakingSpace(text[i]); ++i) {
            visible = visible || !ShapedParagraph::IsInvisibleFormat(text[i]);
        }
        // a word of nothing but bidi controls would leave a stray space at a line's edge
        if (visible) words.push_back({start, i});
    }
    return words;
}

void WrapParagraph(const ShapedParagraph& paragraph, float maxWidth,
                   const ArabicShaper::Measure& measure, std::vector<std::string>& lines) {
    const std::vector<Word> words = SplitWords(paragraph.Text());
    // A paragraph of spaces alone also keeps its place as an empty line.
    if (words.empty()) {
        lines.emplace_back();
        return;
    }
    size_t first = 0;  // first word of the line being filled
    std::string fitted = paragraph.Line(words[0].start, words[0].end);
    for (size_t w = 1; w < words.size(); ++w) {
        // Built again from the line's first word, since adding a word can change the order of the
        // whole line; the spaces between the words are kept.
        std::string candidate = paragraph.Line(words[first].start, words[w].end);
        if (measure(candidate) <= maxWidth) {
            fitted = std::move(candidate);
            continue;
        }
        lines.push_back(std::move(fitted));
        first = w;
        // Not measured alone, so a word that is too wide still gets its line and the loop moves
        // on.
        fitted = paragraph.Line(words[w].start, words[w].end);
    }
    lines.push_back(std::move(fitted));
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view utf8, const Options& options) {
    const std::u32string all = Utf8::Decode(utf8);
    // This early return hands back the input bytes, carriage returns included.
    if (!ShapedParagraph::HasRightToLeftLetter(all)) return std::string(utf8);
    std::string out;
    bool firstParagraph = true;
    ForEachParagraph(all, [&](const std::u32string& text) {
        if (!firstParagraph) out.push_back('\n');
        firstParagraph = false;
        const ShapedParagraph paragraph(text, options);
        out += paragraph.Line(0, paragraph.Text().size());
    });
    return out;
}

std::vector<std::string> ArabicShaper::WrapAndShape(std::string_view utf8, float maxWidth,
                                                    const Measure& measure,
                                                    const Options& options) {
    std::vector<std::string> lines;
    // Without a measure every candidate has width 0, so for a maxWidth of 0 or more only '\n'
    // breaks lines.
    const Measure noMeasure = [](std::string_view) { return 0.0f; };
    const Measure& width = measure ? measure : noMeasure;
    ForEachParagraph(Utf8::Decode(utf8), [&](const std::u32string& text) {
        WrapParagraph(ShapedParagraph(text, options), maxWidth, width, lines);
    });
    return lines;
}

bool ArabicShaper::ContainsArabic(std::string_view utf8) {
    return ShapedParagraph::HasRightToLeftLetter(Utf8::Decode(utf8));
}

}  // namespace engine
