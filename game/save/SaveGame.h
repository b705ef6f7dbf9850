#pragma once
// A saved game, taken as a turn opens: everything the game needs to go on exactly, and its
// JSON form (docs/save.md). Reading checks the whole file before anything is handed out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aqar {

struct SavedSeat {
    std::string kind = "computer";  // "person", "computer" (standard) or "strong"
    std::string name;
    bool out = false;  // bankrupt: left the game
    int balance = 0;
    int square = 0;
    int jailCards = 0;
};

struct SavedDeed {
    int square = 0;
    int owner = -1;             // seat index; -1 the bank
    std::string rung = "none";  // one of RungNames()
    bool mortgaged = false;
};

// The addon rungs as a save names them, up the ladder from "none": the addons' names in lower
// case.
const std::vector<std::string>& RungNames();

struct SaveGame {
    static constexpr int kFormat = 1;

    int format = kFormat;
    std::string content;  // fingerprint of the content played with
    std::uint64_t seed = 1;
    std::string dice = "physics";  // physics or random
    int turn = 1;                  // the turn that opens, counted from 1
    int speed = 1;
    int opening = 0;  // seat index whose turn opens
    std::vector<SavedSeat> seats;
    std::vector<int> prisoners;  // seat indices, in order of arrival
    std::vector<int> skips;      // seat indices, one per skip pending, in draw order
    std::vector<int> club;       // seat indices
    std::vector<SavedDeed> deeds;
    std::string random;  // the generator's whole state

    std::string ToText() const;
    // The save in the text, or nothing with the reason in problem. Checks the format, the
    // fingerprint and every value against the board: squareCount squares, deeds on deedSquares.
    static std::optional<SaveGame> FromText(const std::string& text, const std::string& content,
                                            int squareCount, const std::vector<int>& deedSquares,
                                            std::string* problem);
};

}  // namespace aqar
