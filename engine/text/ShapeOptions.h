#pragma once
// How ArabicShaper turns logical text into display text. The defaults are the ones every
// run-time text of the game is shown with.

namespace engine {

struct ShapeOptions {
    bool keepVowels = false;        // false: harakat, shadda and sukun are dropped
    bool arabicIndicDigits = true;  // 0-9 shown as U+0660-U+0669 in text that has Arabic
    bool rtlBase = true;            // paragraph direction right to left
};

}  // namespace engine
