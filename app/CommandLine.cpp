/*
 * Declares the program's options and decides which values and combinations are acceptable. Parsing
 * goes in two stages: validators attached to single options judge or rewrite the text as it is
 * read, then RefusedCombination looks at the filled Options for choices that clash. It therefore
 * has to run after parsing, and before the options are acted on. WindowSize serves both as a check
 * during parsing and as the conversion for whoever needs the numbers.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace aqar {

namespace {

// Decimal digits only, within [low, high]; "0x10", signs and words are refused with the
// option's name (CLI11 puts it in front). A transform, not a check: it hands on the number in
// plain decimal, since the conversion after it would read "010" as octal.
template <class Number>
CLI::Validator Decimal(Number low, Number high) {
    // Built once and copied into the lambda, which outlives this call because CLI11 keeps the
    // validator with the option.
    const std::string wants =
        "wants a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, wants](std::string& text) -> std::string {
            Number value{};
            const char* end = text.data() + text.size();
            // from_chars accepts a leading minus for signed types, so the first character is
            // tested separately.
            const bool digits = !text.empty() && text.front() >= '0' && text.front() <= '9';
            const auto [at, error] = std::from_chars(text.data(), end, value);
            // A number too big for the type comes back as an error instead of wrapping, and at
            // stops short of end when something follows the digits, as in "12x". Both are refused,
            // as is a value outside the bounds.
            if (!digits || error != std::errc() || at != end || value < low || value > high)
                return wants + ", got '" + text + "'";
            // "010" was read as ten and is handed on as "10". An empty return means success to
            // CLI11; other text is the error message.
            text = std::to_string(value);
            return "";
        },
        "");
}

}  // namespace

void AddOptions(CLI::App& app, Options& options) {
    app.add_flag("--version", options.version, "Print the version and exit");
    app.add_flag("--headless", options.headless,
                 "Play without a window: the board game to its end, or --scene for --frames");
    // The full unsigned 64-bit range is open, so the template type is named here; elsewhere it
    // follows from the bounds.
    app.add_option("--seed", options.seed, "Seed for every random draw of the run")
        ->transform(Decimal<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    // No validator is attached, so the letters reach options.seats as typed.
    app.add_option("--seats", options.seats,
                   "Seats of the board game, 2 to 4 letters: H a person, C a standard computer, "
                   "S a strong computer (HCCS)");
    app.add_option("--frames", options.frames,
                   "Frames to run, then exit (headless: of 1/60 s; a headless game: its cap)")
        ->transform(Decimal(0, 100000000));
    app.add_option("--max-turns", options.maxTurns,
                   "A headless game that reaches this many turns ends without a winner")
        ->transform(Decimal(1, 10000000));
    // The default of -1 means no cap and lies outside this range, so leaving the option out is how
    // to play uncapped. The L suffixes make Number long, the type of maxFrames.
    app.add_option("--max-frames", options.maxFrames,
                   "A headless game that runs this many frames ends without a winner")
        ->transform(Decimal(1L, 1000000000L));
    // Kept in a variable because the next option names it as a requirement: --trace-listeners
    // without --trace is a parse error.
    CLI::Option* trace =
        app.add_option("--trace", options.trace,
                       "Write every event as a JSON line to this file (- for standard output)");
    app.add_flag("--trace-listeners", options.traceListeners,
                 "Each trace line also names the listeners that heard the raise (owner.field)")
        ->needs(trace);
    app.add_option("--screenshot", options.screenshot,
                   "Render the frames asked with --frames (default 60), save this PNG and exit");
    app.add_flag("--prototype", options.prototype, "Play the flat board prototype");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles it)");
    app.add_option("--window", options.window,
                   "Size of the window (and of a screenshot) in pixels, WxH (default 1280x720)")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Only tests the text and leaves it unchanged; the numbers are worked out again by
                // calling WindowSize on the stored string.
                return WindowSize(text) ? ""
                                        : "wants WxH, each from 200 to 8192, got '" + text + "'";
            },
            ""));
    app.add_option("--check-content", options.checkContent,
                   "Validate a content folder and exit (0: valid, 2: the first problem)");
    app.add_option("--content", options.content, "Play with the content of another folder");
    app.add_option("--scene", options.scene, "Open this scene directly (Start, Setup, Main, ...)");
    app.add_flag("--verbose", options.verbose, "Print the diagnostic log's info lines too");
    app.add_option("--dice", options.dice,
                   "Headless game: physics (default) throws the dice, random draws their faces "
                   "as `aqar simulate` does")
        ->check(CLI::IsMember({"random", "physics"}));
    app.add_flag("--frame-stats", options.frameStats,
                 "At exit, print the frame count, the median, 99th percentile and longest frame "
                 "times and the slowest frames");
    app.add_flag("--mute", options.mute, "Play without sound this run (the kept settings stay)");
    app.add_option("--speed", options.speed,
                   "Presentation speed this run: 1, 2 or 4 (the kept choice stays)")
        ->check(CLI::IsMember({1, 2, 4}));
    app.add_option("--log", options.log,
                   "Write the game's log, one Arabic sentence a line, to this file (- for "
                   "standard output)");
    // Exactly two values are taken, so saveAt holds either nothing or both N and FILE.
    // RefusedCombination relies on this when it reads saveAt[1] after testing only for emptiness.
    app.add_option("--save-at", options.saveAt,
                   "Headless game: write the save of turn N to FILE and exit (--save-at N FILE)")
        ->expected(2)
        ->type_name("N FILE");
    // The file name may be left out, so --resume can stand alone.
    app.add_option("--resume", options.resume,
                   "Go on with the saved game: the data folder's save, or FILE")
        ->expected(0, 1)
        ->default_str("")
        ->type_name("[FILE]");
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the autosave (default $XDG_DATA_HOME/aqar, ~/.local/share/aqar)");
    app.add_flag("--autosave", options.autosave,
                 "Headless game: save every turn to the data folder as window games do");
}

// Splits at the first x: "1280x720" gives 1280 and 720. In "800x600x2" the second part is "600x2",
// where the number ends before the text does, so the whole is refused. A capital X is not a
// separator.
std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // The range is tested last, after the text is known to be one complete number. A failed parse
    // leaves out as it was, and the result is then refused anyway.
    auto number = [](std::string_view digits, int& out) {
        const bool plain = !digits.empty() && digits.front() >= '0' && digits.front() <= '9';
        const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return plain && error == std::errc() && at == digits.data() + digits.size() && out >= 200 &&
               out <= 8192;
    };
    int width = 0, height = 0;
    // The views point into text and copy nothing; they are used only within this call.
    const std::string_view all(text);
    if (!number(all.substr(0, x), width) || !number(all.substr(x + 1), height)) return std::nullopt;
    return std::make_pair(width, height);
}

// Returns at the first clash found, so the order of the tests decides which reason a user sees
// when several apply.
std::optional<std::string> RefusedCombination(const Options& options) {
    if (options.window && options.headless)
        return "--window sizes a window and cannot go with --headless";
    if (options.screenshot && options.screenshot->empty())
        return "--screenshot wants the name of the PNG file to write";
    // An absent option compares unequal to an engaged one, so this holds only when "-" was really
    // given.
    if (options.screenshot == std::optional<std::string>("-"))
        return "--screenshot writes a PNG file and takes no '-': give a file name";
    if (options.screenshot && options.headless)
        return "--screenshot renders a window and cannot go with --headless";
    if (options.prototype && options.scene)
        return "--prototype opens the prototype and cannot go with --scene";
    // N arrives as plain text because it shares an option with a file name, so it is checked here.
    // "-3" parses but falls below 1, and "5a" leaves a character over. What passes is a whole int,
    // which lets RunHeadlessWithSaves convert it with std::stoi without an exception.
    if (!options.saveAt.empty()) {
        int turn = 0;
        const std::string& n = options.saveAt[0];
        const auto [at, error] = std::from_chars(n.data(), n.data() + n.size(), turn);
        if (error != std::errc() || at != n.data() + n.size() || turn < 1)
            return "--save-at wants a turn number from 1 and a file, got '" + n + "'";
        if (!options.headless) return "--save-at plays a headless game: add --headless";
        // Unlike --trace and --log, a save has no form for standard output.
        if (options.saveAt[1].empty() || options.saveAt[1] == "-")
            return "--save-at wants the name of the save file to write";
    }
    // The save already fixes who sits where, and ResumeNextGame takes the seats from it.
    if (options.resume && options.seats)
        return "--resume takes the seats from the save and cannot go with --seats";
    if (options.resume && (options.scene || options.prototype))
        return "--resume opens the saved game and cannot go with --scene or --prototype";
    return std::nullopt;
}

}  // namespace aqar
