#pragma once
// What the start menu offers about a saved game: "متابعة" with the save's seats and turn when
// one can be resumed, or a short line when the one found could not be. The program fills it in
// before the menu is built; the menu knows nothing of files.

#include <functional>
#include <string>

namespace aqar {

struct ContinueOffer {
    std::string summary;           // the save's turn and seats, in Arabic; empty: no offer
    std::function<void()> resume;  // puts the save in place and opens the board
    std::string problem;           // shown when a save was found and refused

    static ContinueOffer& Get();
    bool available() const { return !summary.empty() && resume; }
};

}  // namespace aqar
