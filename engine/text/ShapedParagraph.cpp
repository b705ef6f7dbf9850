/*
 * Analyses one paragraph of logical text with FriBidi once, then produces any range of it as a
 * display line. The constructor runs Prepare, which settles the characters, and Analyse, which
 * fills the types, levels and shaped glyphs, all indexed like text_. Line copies its slice of
 * these and reorders the copy, so one paragraph can serve many trial lines. While shaped_ is
 * false, Line returns the logical text unchanged.
 */
#include "engine/text/ShapedParagraph.h"

#include <algorithm>
#include <limits>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kLam = 0x0644;
constexpr char32_t kArabicIndicZero = 0x0660;
// No FRIBIDI_FLAG_REORDER_NSM: marks stay in front of their letter, because drawn left to right
// a zero-width Arabic mark lands on the glyph that follows it.
constexpr FriBidiFlags kReorderFlags = 0;

// Alef with maddah, with hamza above, with hamza below, and plain alef.
bool IsAlefThatLigates(char32_t c) {
    return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627;
}

// A vowel mark written between lam and alef would keep them from forming their ligature;
// it belongs on top of the ligature, so it moves behind the alef.
void MoveMarksBehindLamAlef(std::u32string& text) {
    // A mark in between takes at least three characters, hence the bound of i + 2.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != kLam) continue;
        size_t alef = i + 1;
        while (alef < text.size() && ShapedParagraph::IsVowelMark(text[alef])) ++alef;
        if (alef == i + 1 || alef == text.size() || !IsAlefThatLigates(text[alef])) continue;
        // Moves the alef to just after the lam and shifts the marks back one place, their order
        // kept: lam, shadda, fatha, alef becomes lam, alef, shadda, fatha.
        std::rotate(text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                    text.begin() + static_cast<std::ptrdiff_t>(alef),
                    text.begin() + static_cast<std::ptrdiff_t>(alef + 1));
    }
}

}  // namespace

// Some of these steer joining and direction, so they must stay in the text through Analyse; Line
// drops them only at output.
bool ShapedParagraph::IsInvisibleFormat(char32_t c) {
    return c == 0xFEFF || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool ShapedParagraph::IsVowelMark(char32_t c) {
    // Maddah and the combining hamzas (U+0653-U+0655) change the letter itself, so they stay.
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x0652) ||
           (c >= 0x0656 && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) ||
           (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

// Only letters count: a text of Arabic-Indic digits alone has neither type and is left as it is.
// Hebrew letters do count.
bool ShapedParagraph::HasRightToLeftLetter(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
    });
}

ShapedParagraph::ShapedParagraph(std::u32string_view logical, const ShapeOptions& options)
    : options_(options) {
    // FriBidi takes lengths in its own signed index type, so a longer text would not survive the
    // casts below.
    const bool tooLong =
        logical.size() > static_cast<size_t>(std::numeric_limits<FriBidiStrIndex>::max());
    if (tooLong || !HasRightToLeftLetter(logical)) {
        text_ = logical;
        return;
    }
    Prepare(logical);
    Analyse();
}

void ShapedParagraph::Prepare(std::u32string_view logical) {
    // Dropping marks can make text_ shorter than the input, so ranges given to Line must be
    // measured on Text().
    text_.reserve(logical.size());
    for (char32_t c : logical) {
        if (options_.keepVowels || !IsVowelMark(c)) text_.push_back(c);
    }
    if (options_.keepVowels) MoveMarksBehindLamAlef(text_);
}

void ShapedParagraph::Analyse() {
    const auto length = static_cast<FriBidiStrIndex>(text_.size());
    // Shaping overwrites this copy with presentation forms; text_ stays logical for splitting into
    // words and for the fallback.
    glyphs_.assign(text_.begin(), text_.end());
    types_.resize(text_.size());
    // The order of calls matters: brackets need the types, levels need both, and joining and
    // shaping need the levels.
    fribidi_get_bidi_types(glyphs_.data(), length, types_.data());
    std::vector<FriBidiBracketType> brackets(text_.size());
    fribidi_get_bracket_types(glyphs_.data(), length, types_.data(), brackets.data());
    levels_.resize(text_.size());
    baseDirection_ = options_.rtlBase ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), length, &baseDirection_,
                                            levels_.data()) == 0) {
        return;  // FriBidi could not allocate: show the text in logical order
    }
    std::vector<FriBidiArabicProp> joining(text_.size());
    fribidi_get_joining_types(glyphs_.data(), length, joining.data());
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels_.data(), length,
                  joining.data(), glyphs_.data());
    // Set last, so that Line never reads glyphs or levels from an analysis that stopped early.
    shaped_ = true;
}

std::string ShapedParagraph::Line(size_t start, size_t end) const {
    // Ranges outside the text are cut down rather than rejected; a start past the end gives an
    // empty string.
    start = std::min(start, text_.size());
    end = std::clamp(end, start, text_.size());
    if (!shaped_) return Utf8::Encode(std::u32string_view(text_).substr(start, end - start));

    std::vector<FriBidiChar> visual(glyphs_.begin() + static_cast<std::ptrdiff_t>(start),
                                    glyphs_.begin() + static_cast<std::ptrdiff_t>(end));
    // Reordering may also change the levels, for example of spaces at the line's end, so they are
    // copied as well.
    std::vector<FriBidiLevel> levels(levels_.begin() + static_cast<std::ptrdiff_t>(start),
                                     levels_.begin() + static_cast<std::ptrdiff_t>(end));
    // Reordering a copy of the range keeps the paragraph reusable for the next candidate line.
    if (!visual.empty() &&
        fribidi_reorder_line(kReorderFlags, types_.data() + start,
                             static_cast<FriBidiStrIndex>(visual.size()), 0, baseDirection_,
                             levels.data(), visual.data(), nullptr) == 0) {
        // A failed reordering may leave the copy half changed, so the slice is taken afresh in
        // logical order.
        visual.assign(glyphs_.begin() + static_cast<std::ptrdiff_t>(start),
                      glyphs_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    std::string out;
    // Arabic presentation forms take three bytes each in UTF-8.
    out.reserve(visual.size() * 3);
    for (FriBidiChar c : visual) {
        // This also removes the U+FEFF that shaping leaves in the place of a letter merged into a
        // lam-alef ligature.
        if (IsInvisibleFormat(c)) continue;
        // Done after reordering, so the digits are laid out by their original types; '7' becomes
        // U+0660 + 7 = U+0667.
        if (options_.arabicIndicDigits && c >= U'0' && c <= U'9') c = kArabicIndicZero + (c - U'0');
        Utf8::Append(out, c);
    }
    return out;
}

}  // namespace engine
