#pragma once
// Shapes the fixed Arabic caption of the text label on its own object once, at creation. Its
// static helpers shape run-time texts the same way (the shaper's default options) just before
// they are shown.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace aqar {

class FixArabicText : public engine::Component {
  public:
    // Logical-order text in display order: vowel marks dropped, Arabic-Indic digits.
    static std::string Shape(std::string_view logical);
    // Breaks in logical order to fit maxWidth reference pixels at the label's font size, then
    // shapes each line; lines joined by '\n' so the label draws them top to bottom.
    static std::string ShapeToWidth(std::string_view logical, float maxWidth, float fontSize);
    // Shapes the text for the label, wrapped to its width when the label wraps.
    static void SetShaped(engine::Text& label, std::string_view logical);
    // Every figure a person reads is in Arabic-Indic digits, also where no Arabic word stands
    // beside it (the shaper leaves such text alone). Only 0-9 change; safe to apply twice.
    static std::string Digits(std::string_view text);
    static std::string Number(long long value);

    // A process that forks many games from one start learns the texts they shape: in a game's
    // process, Mark, then at its end Export what was shaped since; the forking process takes
    // that in with Import, so the games it forks later find those texts shaped. Import ignores
    // what it cannot read.
    static void MarkShaped();
    static std::string ExportShaped();
    static void ImportShaped(std::string_view exported);

  protected:
    void Awake() override;

  private:
    static std::string ShapeToWidthNow(std::string_view logical, float maxWidth, float fontSize);
};

}  // namespace aqar
