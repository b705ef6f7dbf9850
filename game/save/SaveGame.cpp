/*
 * Turns a saved game into JSON text and back, checking the values read against the board and the
 * seats. FromText parses the text, Read walks its fields through the small readers above it, and
 * the first misfit throws Bad, which FromText turns into its problem line. Seats are read before
 * the opening, the seat lists and the deeds, because those are checked against save.seats. ToText
 * writes the same names that Read asks for, so a field renamed in one must be renamed in the
 * other.
 */
#include "game/save/SaveGame.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/board/EnumNames.h"

namespace aqar {

namespace {
using nlohmann::json;

// Raised by the readers below; FromText turns it into its problem line.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the parsed document and is good only while that lives. An entry that
// is no object, such as a bare 5 in "seats", is reported as lacking the field.
const json& Field(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name))
        throw Bad(std::string("\"") + name + "\" is missing");
    return object.at(name);
}

long long Whole(const json& object, const char* name, long long low, long long high) {
    const json& value = Field(object, name);
    // A number written as 3.0 parses as a float and is refused, like the text "3".
    if (!value.is_number_integer())
        throw Bad(std::string("\"") + name + "\" is not a whole number");
    const long long n = value.get<long long>();
    if (n < low || n > high)
        throw Bad(std::string("\"") + name + "\" is " + std::to_string(n) + ", out of range " +
                  std::to_string(low) + ".." + std::to_string(high));
    return n;
}

std::string Text(const json& object, const char* name, const std::vector<std::string>& allowed) {
    const json& value = Field(object, name);
    if (!value.is_string()) throw Bad(std::string("\"") + name + "\" is not text");
    std::string s = value.get<std::string>();
    // An empty allowed list lets any text through, as for a seat's name.
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), s) == allowed.end())
        throw Bad(std::string("\"") + name + "\" is '" + s + "', not a known value");
    return s;
}

bool Flag(const json& object, const char* name) {
    const json& value = Field(object, name);
    if (!value.is_boolean()) throw Bad(std::string("\"") + name + "\" is not true or false");
    return value.get<bool>();
}

// Seat indices of seats still playing; each at most once unless repeats are allowed.
std::vector<int> SeatList(const json& object, const char* name, const SaveGame& save, bool repeats,
                          bool outAllowed = false) {
    const json& list = Field(object, name);
    if (!list.is_array()) throw Bad(std::string("\"") + name + "\" is not a list");
    std::vector<int> seats;
    for (const json& entry : list) {
        if (!entry.is_number_integer()) throw Bad(std::string("\"") + name + "\" holds a non-seat");
        const long long n = entry.get<long long>();
        // With three seats 0 to 2 pass. The bounds are tested before out is read, so seats is not
        // indexed past its end.
        if (n < 0 || n >= static_cast<long long>(save.seats.size()) ||
            (!outAllowed && save.seats[static_cast<std::size_t>(n)].out))
            throw Bad(std::string("\"") + name + "\" names seat " + std::to_string(n) +
                      ", which is not playing");
        if (!repeats && std::count(seats.begin(), seats.end(), n) > 0)
            throw Bad(std::string("\"") + name + "\" names seat " + std::to_string(n) + " twice");
        seats.push_back(static_cast<int>(n));
    }
    return seats;
}

void ReadSeats(const json& root, int squareCount, SaveGame& save) {
    const json& seats = Field(root, "seats");
    if (!seats.is_array() || seats.size() < 2 || seats.size() > 4)
        throw Bad("\"seats\" is not a list of 2 to 4 seats");
    for (const json& entry : seats) {
        SavedSeat seat;
        seat.kind = Text(entry, "kind", {"person", "computer", "strong"});
        seat.name = Text(entry, "name", {});
        seat.out = Flag(entry, "out");
        seat.balance = static_cast<int>(Whole(entry, "balance", INT32_MIN, INT32_MAX));
        seat.square = static_cast<int>(Whole(entry, "square", 0, squareCount - 1));
        seat.jailCards = static_cast<int>(Whole(entry, "jailCards", 0, 1000));
        save.seats.push_back(seat);
    }
    // Counted once all seats are in: a list of four with three out has a fitting length and is
    // still refused.
    if (std::count_if(save.seats.begin(), save.seats.end(), [](auto& s) { return !s.out; }) < 2)
        throw Bad("fewer than two seats are still playing");
}

void ReadDeeds(const json& root, const std::vector<int>& deedSquares, SaveGame& save) {
    const json& deeds = Field(root, "deeds");
    if (!deeds.is_array() || deeds.size() != deedSquares.size())
        throw Bad("\"deeds\" does not list the board's " + std::to_string(deedSquares.size()) +
                  " deeds");
    for (std::size_t i = 0; i < deeds.size(); ++i) {
        SavedDeed deed;
        // Both bounds are the expected square, so the deeds must come in the order of deedSquares:
        // with squares 1 and 3, the first entry must say 1 and the second 3.
        deed.square = static_cast<int>(Whole(deeds[i], "square", deedSquares[i], deedSquares[i]));
        deed.owner = static_cast<int>(
            Whole(deeds[i], "owner", -1, static_cast<long long>(save.seats.size()) - 1));
        // Tested only for an owner of 0 or more, since the bank's -1 would index outside the
        // seats.
        if (deed.owner >= 0 && save.seats[static_cast<std::size_t>(deed.owner)].out)
            throw Bad("the deed on square " + std::to_string(deed.square) +
                      " belongs to a seat that is not playing");
        deed.rung = Text(deeds[i], "rung", RungNames());
        deed.mortgaged = Flag(deeds[i], "mortgaged");
        if (deed.owner < 0 && (deed.rung != "none" || deed.mortgaged))
            throw Bad("the bank's deed on square " + std::to_string(deed.square) +
                      " is upgraded or mortgaged");
        if (deed.mortgaged && deed.rung != "none")
            throw Bad("the deed on square " + std::to_string(deed.square) +
                      " is both mortgaged and upgraded");
        save.deeds.push_back(deed);
    }
}

SaveGame Read(const json& root, const std::string& content, int squareCount,
              const std::vector<int>& deedSquares) {
    SaveGame save;
    if (!root.is_object()) throw Bad("it is not a JSON object");
    // The format comes first, so a save in a newer format is named as such before a field it lacks
    // or has renamed can fail.
    save.format = static_cast<int>(Whole(root, "format", 1, INT32_MAX));
    if (save.format > SaveGame::kFormat)
        throw Bad("its format " + std::to_string(save.format) +
                  " is newer than this program reads (" + std::to_string(SaveGame::kFormat) + ")");
    save.content = Text(root, "content", {});
    if (save.content != content) throw Bad("it was played with other content");
    const json& seed = Field(root, "seed");
    // The seed may need all 64 bits, more than the long long of Whole holds, so it is read apart.
    // The parser stores numbers without a minus sign as unsigned; the second test admits a signed
    // one that is not negative.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0))
        throw Bad("\"seed\" is not a whole number");
    save.seed = seed.get<std::uint64_t>();
    save.dice = Text(root, "dice", {"physics", "random"});
    save.turn = static_cast<int>(Whole(root, "turn", 1, 10000000));
    save.speed = static_cast<int>(Whole(root, "speed", 1, 16));
    ReadSeats(root, squareCount, save);
    save.opening =
        static_cast<int>(Whole(root, "opening", 0, static_cast<long long>(save.seats.size()) - 1));
    if (save.seats[static_cast<std::size_t>(save.opening)].out)
        throw Bad("the turn opens for a seat that is not playing");
    save.prisoners = SeatList(root, "prisoners", save, false);
    save.skips = SeatList(root, "skips", save, true);
    // The club keeps a member gone bankrupt: the seat stays taken.
    save.club = SeatList(root, "club", save, false, true);
    ReadDeeds(root, deedSquares, save);
    save.random = Text(root, "random", {});
    return save;
}

}  // namespace

// Built at the first call and kept from then on, so the reference stays good. RungName in
// SaveState.cpp pairs these names with EnumNames<Addon>::values by position, so there must be one
// name for each entry, in the same order.
const std::vector<std::string>& RungNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, addon] : EnumNames<Addon>::values) {
            std::string lower(name);
            // tolower is undefined for most negative values, which a plain char can hold, hence
            // the cast to unsigned char.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out.push_back(lower);
        }
        return out;
    }();
    return names;
}

// The library's object sorts its keys, so the text lists them by name and not in the order set
// here, while the lists keep their order. dump throws on a string that is not UTF-8.
std::string SaveGame::ToText() const {
    json root;
    root["format"] = format;
    root["content"] = content;
    root["seed"] = seed;
    root["dice"] = dice;
    root["turn"] = turn;
    root["speed"] = speed;
    root["opening"] = opening;
    root["seats"] = json::array();
    for (const SavedSeat& s : seats)
        root["seats"].push_back({{"kind", s.kind},
                                 {"name", s.name},
                                 {"out", s.out},
                                 {"balance", s.balance},
                                 {"square", s.square},
                                 {"jailCards", s.jailCards}});
    root["prisoners"] = prisoners;
    root["skips"] = skips;
    root["club"] = club;
    // An explicit empty list: with no deed pushed, an unset value would be written as null, which
    // ReadDeeds refuses.
    root["deeds"] = json::array();
    for (const SavedDeed& d : deeds)
        root["deeds"].push_back({{"square", d.square},
                                 {"owner", d.owner},
                                 {"rung", d.rung},
                                 {"mortgaged", d.mortgaged}});
    root["random"] = random;
    return root.dump(1) + "\n";
}

std::optional<SaveGame> SaveGame::FromText(const std::string& text, const std::string& content,
                                           int squareCount, const std::vector<int>& deedSquares,
                                           std::string* problem) {
    // The false makes the parser hand back a discarded value instead of throwing.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        if (problem) *problem = "it is not JSON (truncated or damaged)";
        return std::nullopt;
    }
    try {
        SaveGame save = Read(root, content, squareCount, deedSquares);
        // A state that does not read back would fail only at the resume: check it now.
        const std::string before = engine::Random::State();
        // The test of a state is to set it, and that overwrites the generator the game draws from.
        // The state held in before is therefore put back ahead of acting on the result, whether it
        // was readable or not.
        const bool readable = engine::Random::SetState(save.random);
        engine::Random::SetState(before);
        if (!readable) throw Bad("\"random\" is not a generator state");
        return save;
    } catch (const Bad& bad) {
        if (problem) *problem = bad.what();
    } catch (const json::exception& e) {
        // The library's own conversions can throw as well. Either way the half-filled save is
        // dropped and the caller gets nothing.
        if (problem) *problem = e.what();
    }
    return std::nullopt;
}

}  // namespace aqar
