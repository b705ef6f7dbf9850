#pragma once
// One paragraph (no line breaks) analysed once: bidi levels resolved and Arabic letters joined
// over the whole paragraph, so that any logical range of it can be laid out as one display line.
// A paragraph without right-to-left letters is kept exactly as it came.

#include <fribidi.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/ShapeOptions.h"

namespace engine {

class ShapedParagraph {
  public:
    ShapedParagraph(std::u32string_view logical, const ShapeOptions& options);

    // Logical text the ranges refer to (vowel marks already dropped when asked).
    const std::u32string& Text() const { return text_; }
    // UTF-8 in display order, left to right, of the logical range [start, end).
    std::string Line(size_t start, size_t end) const;
    bool IsShaped() const { return shaped_; }

    static bool IsVowelMark(char32_t c);
    // Characters that steer bidi or joining and are left out of display text: most fonts draw
    // them as boxes. U+FEFF is also the filler FriBidi leaves where a lam-alef ligature
    // swallowed its alef.
    static bool IsInvisibleFormat(char32_t c);
    static bool HasRightToLeftLetter(std::u32string_view text);

  private:
    void Prepare(std::u32string_view logical);
    void Analyse();

    ShapeOptions options_;
    std::u32string text_;
    std::vector<FriBidiChar> glyphs_;  // presentation forms, logical order, fillers kept
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    FriBidiParType baseDirection_ = FRIBIDI_PAR_RTL;
    bool shaped_ = false;
};

}  // namespace engine
