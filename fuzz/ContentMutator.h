/*
 * Edits content text in place: PickKind draws a mutation and Apply sends it to its helper. Helpers
 * that need a certain piece of JSON find it by plain text search, without parsing, and leave the
 * text alone when it is missing. All choices draw from one generator, so a result depends on the
 * seed and on the order of calls, and an added or removed draw shifts the mutations after it.
 */
#pragma once
// Seeded mutations of content files as text, aimed at the faults hostile content has shown:
// deep nesting followed by more members, numbers beyond a double or 64 bits, control
// characters and broken UTF-8 inside strings, very long names and texts, cards that move
// twice, very large boards, repeated keys, swapped square types, truncations and byte flips.
// The same seed gives the same mutations.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace aqar::fuzz {

class ContentMutator {
  public:
    // KIND_COUNT must stay last, since it bounds PickKind and Name. The strings in Name follow
    // this order, so a new kind needs its name at the same position.
    enum Kind {
        DEEP_NESTING,
        HUGE_NUMBER,
        CONTROL_CHARACTER,
        BROKEN_UTF8,
        LONG_TEXT,
        DOUBLE_MOVE,
        HUGE_BOARD,
        REPEATED_KEY,
        SWAPPED_TYPE,
        TRUNCATION,
        BYTE_FLIP,
        KIND_COUNT
    };

    explicit ContentMutator(unsigned seed) : rng_(seed) {}

    Kind PickKind() { return static_cast<Kind>(Below(KIND_COUNT)); }

    void Apply(Kind kind, std::string& text) {
        switch (kind) {
            case DEEP_NESTING:
                return DeepNesting(text);
            case HUGE_NUMBER:
                return HugeNumber(text);
            case CONTROL_CHARACTER:
                return InString(text, Pick(kControls));
            case BROKEN_UTF8:
                return InString(text, Pick(kBrokenUtf8));
            case LONG_TEXT:
                return LongText(text);
            case DOUBLE_MOVE:
                return DoubleMove(text);
            case HUGE_BOARD:
                return HugeBoard(text);
            case REPEATED_KEY:
                // The pair lands right after a random opening brace, at the front of whichever
                // object that is. The closing comma lets the object's own members follow.
                return InsertAfter(text, "{", "\"price\": 1, \"price\": 2, ");
            case SWAPPED_TYPE:
                return SwappedType(text);
            case TRUNCATION:
                // The + 1 makes the full length a possible draw, so a truncation can leave the
                // text whole, or empty it at 0.
                return text.resize(Below(text.size() + 1));
            case BYTE_FLIP:
                return ByteFlip(text);
            default:
                return;
        }
    }

    static const char* Name(Kind kind) {
        static const char* const names[] = {"deep nesting", "huge number",  "control character",
                                            "broken UTF-8", "long text",    "double move",
                                            "huge board",   "repeated key", "swapped type",
                                            "truncation",   "byte flip"};
        return kind < KIND_COUNT ? names[kind] : "?";
    }

  private:
    // Entries with a doubled backslash reach the parser as JSON escapes; the others go in as raw
    // bytes.
    static constexpr const char* kControls[] = {
        "\\u0000", "\\u001b[2J", "\\n", "\\t", "\\u202e", "\\u2028", "\x01", "\x7f", "\\u0085"};
    static constexpr const char* kBrokenUtf8[] = {"\xff",     "\xc0\x80", "\xed\xa0\x80",
                                                  "\xf8\x88", "\xe2\x82", "\\ud800"};
    // Several sit one step past an integer limit: 18446744073709551616 is 2^64 and 2147483648 is
    // 2^31. Others leave the range of a double, 1e400 upwards and 1e-400 down towards zero.
    static constexpr const char* kNumbers[] = {"1e400",
                                               "-1E999",
                                               "18446744073709551616",
                                               "1e19",
                                               "-9223372036854775809",
                                               "2147483648",
                                               "0.5",
                                               "1e-400",
                                               "-0",
                                               "99999999999999999999999999999999"};
    // Each entry ends in a comma, so the card's existing actions can follow it.
    static constexpr const char* kMoves[] = {"\"TELLEPORT\", \"TELLEPORT\", ",
                                             "\"TELLEPORT\", \"JAIL\", ", "\"JAIL\", \"JAIL\", ",
                                             "\"JAIL\", \"TELLEPORT\", "};
    static constexpr const char* kTypes[] = {"\"START\"", "\"PRISON\"", "\"CLUB\"",
                                             "\"BUS\"",   "\"LUCK\"",   "\"PROPERTY\""};

    // Gives 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
    // size_t. The standard leaves the distribution's algorithm open, so a seed repeats its
    // mutations only with the same standard library.
    std::size_t Below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    template <typename T, std::size_t N>
    T Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

    // A random occurrence of needle, or npos.
    std::size_t Find(const std::string& text, std::string_view needle) {
        // Collects the positions of all matches first, so that each is equally likely to be drawn.
        std::vector<std::size_t> at;
        for (std::size_t p = text.find(needle); p != std::string::npos;
             p = text.find(needle, p + 1))
            at.push_back(p);
        return at.empty() ? std::string::npos : at[Below(at.size())];
    }

    void InsertAfter(std::string& text, std::string_view needle, const std::string& what) {
        const std::size_t at = Find(text, needle);
        if (at != std::string::npos) text.insert(at + needle.size(), what);
    }

    // Another member after a deep value, where the parser's stack ran out.
    void DeepNesting(std::string& text) {
        static const std::size_t depths[] = {31, 33, 1000, 100000};
        const std::size_t depth = Pick(depths);
        // Depth 2 turns "a": 5 into "a": [[]], "x": 5, so the old value becomes that of the added
        // member.
        InsertAfter(text, ": ", std::string(depth, '[') + std::string(depth, ']') + ", \"x\": ");
    }

    void HugeNumber(std::string& text) {
        std::vector<std::size_t> starts;
        // Starts at 1 because the test looks at the character before.
        for (std::size_t i = 1; i < text.size(); ++i) {
            const bool digit = text[i] >= '0' && text[i] <= '9';
            // The character before must be a space, bracket or minus, which picks the first digit
            // of a number and not one in its middle.
            if (digit && (text[i - 1] == ' ' || text[i - 1] == '[' || text[i - 1] == '-'))
                starts.push_back(i);
        }
        if (starts.empty()) return;
        std::size_t from = starts[Below(starts.size())], to = from;
        while (to < text.size() && text[to] >= '0' && text[to] <= '9') ++to;
        // Only the run of digits is replaced. A sign or fraction around it stays, so 1.5 can
        // become 0.5.5 and -5 can become --0, which are not valid JSON.
        text.replace(from, to - from, Pick(kNumbers));
    }

    void InString(std::string& text, const char* what) {
        // The first pattern opens a string value, the second the string after a comma, which may
        // be a list item or a key. Either way the insertion goes at the start of that string.
        InsertAfter(text, Below(2) ? ": \"" : "\", \"", what);
    }

    void LongText(std::string& text) {
        static const std::size_t lengths[] = {32, 33, 240, 241, 6000, 100000};
        std::string letters;
        // Each letter takes two bytes, so the lengths count characters: 33 letters add 66 bytes.
        // They go before the existing text, which makes the final string longer than the drawn
        // length.
        for (std::size_t i = Pick(lengths); i > 0; --i) letters += "\xd8\xa8";  // U+0628
        InsertAfter(text, Below(2) ? "\"propertyName\": \"" : "\"cardText\": \"", letters);
    }

    // Two moving actions at the front of a card, each with its argument.
    void DoubleMove(std::string& text) {
        const std::size_t at = Find(text, "\"actions\": [");
        if (at == std::string::npos) return;
        // 12 is the length of the needle, so the moves go in just behind the bracket.
        text.insert(at + 12, Pick(kMoves));
        // Searching from the actions onwards takes the first argument list after them. Two numbers
        // go in front, one for each added action, the first from 0 to 39 and the second 0.
        const std::size_t args = text.find("\"args\": [", at);
        if (args != std::string::npos) text.insert(args + 9, std::to_string(Below(40)) + ", 0, ");
    }

    void HugeBoard(std::string& text) {
        static const std::size_t counts[] = {1, 20, 3000, 10000};
        std::string squares;
        // The new squares come before the existing ones and add to their count.
        for (std::size_t i = Pick(counts); i > 0; --i) squares += "{\"squareType\": \"LUCK\"}, ";
        InsertAfter(text, "\"squares\": [", squares);
    }

    void SwappedType(std::string& text) {
        const std::size_t at = Find(text, "\"squareType\": ");
        if (at == std::string::npos) return;
        // 14 is the length of the needle, so from is the opening quote of the value and to its
        // closing one. Both are replaced, as the entries of kTypes bring their own quotes. The
        // draw may give the type already there.
        const std::size_t from = at + 14, to = text.find('"', from + 1);
        if (to != std::string::npos) text.replace(from, to + 1 - from, Pick(kTypes));
    }

    void ByteFlip(std::string& text) {
        if (text.empty()) return;
        // Flips one to four single bits; two draws may hit the same bit and undo each other.
        for (std::size_t n = 1 + Below(4); n > 0; --n)
            text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
    }

    std::mt19937 rng_;
};

}  // namespace aqar::fuzz
