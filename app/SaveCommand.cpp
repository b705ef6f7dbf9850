/*
 * Connects saved games to the game loop through two hooks on Players: one can restore a save when
 * a game is built, the other counts turns and writes saves as a turn opens. Both work on one
 * shared SaveHooks record, which the resume, save-at and autosave functions fill in before the
 * scene loads. A save is tied to its content by a fingerprint, taken when writing and compared
 * when loading. ClearSaveHooks ends the arrangement and has to run before anything the record
 * points to goes away.
 */
#include "app/SaveCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/Seats.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentDefs.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentLoader.h"
#include "game/menu/ContinueOffer.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveState.h"

namespace aqar {

namespace {

// What the hooks share for the length of the run.
struct SaveHooks {
    std::optional<SaveGame> pending;  // applied to the next game built
    // Waits here between the restoring of the seats and the opening of the first turn, when the
    // random state is set.
    std::optional<std::string> pendingRandom;
    int turn = 0;                               // the turn opening now, counted from 1
    std::vector<const PlayerBehavior*> tokens;  // by seat index, as the game was built
    // Borrowed from the caller of InstallSaveAt; null when no save was asked for.
    SaveAt* at = nullptr;
    std::string autosaveDir;
    std::string autosaveFingerprint;
    bool autosaveReported = false;
};

SaveHooks& Hooks() {
    static SaveHooks hooks;
    return hooks;
}

std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
    // The byte goes in before the multiplication, and unsigned overflow wraps by definition.
    // Reading the bytes as unsigned char keeps those above 127 from being sign-extended across the
    // hash.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int SquareCount(const BoardContent& content) {
    return static_cast<int>(content.squares.size());
}

std::vector<int> DeedSquares(const BoardContent& content) {
    std::vector<int> out;
    for (std::size_t i = 0; i < content.squares.size(); ++i)
        if (content.squares[i].property) out.push_back(static_cast<int>(i));
    return out;
}

// Returns true only when a save was applied; otherwise the game starts as a new one with its turn
// count at 0.
bool OnNewGame(Players& players) {
    SaveHooks& hooks = Hooks();
    hooks.turn = 0;
    // Taken for new games as well, because Take needs the seat order as it was at the start,
    // whatever happens to activePlayers later.
    hooks.tokens.assign(players.activePlayers.begin(), players.activePlayers.end());
    if (!hooks.pending) return false;
    // Taken out of the hooks before it is applied, so a save is tried once and the next game built
    // does not get it again.
    const SaveGame save = std::move(*hooks.pending);
    hooks.pending.reset();
    if (!SaveState::Apply(save, players)) return false;
    // OnTurnOpening adds one before anything else: a save of turn 12 sets 11 here, and the first
    // turn to open is 12 again.
    hooks.turn = save.turn - 1;
    hooks.pendingRandom = save.random;
    return true;
}

SaveGame Take(const Players& players, const std::string& fingerprint, const std::string& dice) {
    SaveGame save = SaveState::Capture(players, Hooks().tokens);
    save.content = fingerprint;
    save.dice = dice;
    save.turn = Hooks().turn;
    return save;
}

void OnTurnOpening(Players& players, bool onBankruptcy) {
    SaveHooks& hooks = Hooks();
    // Counted before the bankruptcy return below, so turns that cannot be saved still have their
    // number.
    ++hooks.turn;
    // The state is set here, the last moment before the turn's draws, as it was taken.
    if (hooks.pendingRandom) {
        engine::Random::SetState(*hooks.pendingRandom);
        hooks.pendingRandom.reset();
    }
    // A bankruptcy's announcement is still to come; the next turn is the quiet one.
    if (onBankruptcy) return;
    // Later turns also qualify, because the one asked for may open on a bankruptcy: asked for 10,
    // the save may be taken at 11, and the line then names 11. The written and failed flags limit
    // this to one attempt.
    if (SaveAt* at = hooks.at; at && !at->written && !at->failed && hooks.turn >= at->turn) {
        std::string why;
        if (SaveFile::Write(at->path, Take(players, at->fingerprint, at->dice).ToText(), &why,
                            false)) {
            at->written = true;
            at->line = "saved turn " + std::to_string(hooks.turn) + " to " + at->path;
        } else {
            at->failed = true;
            at->line = "aqar: cannot write the save to " + at->path + " (" + why + ")";
        }
    }
    if (!hooks.autosaveDir.empty()) {
        std::string why;
        const std::string path = SaveFile::SavePath(hooks.autosaveDir);
        // Each quiet turn tries again even after a failure; only the warning is limited to once.
        if (!SaveFile::Write(path, Take(players, hooks.autosaveFingerprint, "physics").ToText(),
                             &why, true) &&
            !hooks.autosaveReported) {
            hooks.autosaveReported = true;
            engine::Log::Warning("save: cannot autosave to " + path + " (" + why +
                                 "); the game goes on unsaved");
        }
    }
}

// Both hooks go in together, since the turn count depends on OnNewGame to start it and
// OnTurnOpening to advance it. Installing them again changes nothing.
void Install() {
    Players::restoreSeats = OnNewGame;
    Players::onTurnOpening = OnTurnOpening;
}

}  // namespace

// Hashes the parsed JSON written out again, so spacing and the order of keys do not affect the
// result, while a changed value does. Text that is not JSON is hashed as it stands, and a file
// that is not there counts as empty.
std::string ContentFingerprint(const std::optional<std::string>& contentDir) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char* name : {kBoardFile, kCardsFile}) {
        std::string bytes;
        if (contentDir) {
            bytes = ReadAll(std::filesystem::path(*contentDir) / name);
        } else {
            const auto& files = EmbeddedContent();
            if (auto it = files.find(name); it != files.end()) bytes = it->second;
        }
        const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
        // The file's name goes into the hash as well, so the same text under the other name gives
        // a different result.
        hash = Fnv1a(hash, std::string(name) + "\n");
        hash = Fnv1a(hash, parsed.is_discarded() ? bytes : parsed.dump());
    }
    std::ostringstream out;
    out << "fnv1a64:" << std::hex << hash;
    return out.str();
}

// On failure the reason goes to *line, which must not be null. A file that exists but cannot be
// used is also moved aside, so calling this can change the disk.
std::optional<SaveGame> LoadSave(const std::string& path, const BoardContent& content,
                                 const std::string& fingerprint, std::string* line) {
    std::string why;
    std::optional<std::string> text = SaveFile::Read(path, &why);
    std::optional<SaveGame> save;
    if (text)
        save = SaveGame::FromText(*text, fingerprint, SquareCount(content), DeedSquares(content),
                                  &why);
    if (save) return save;
    *line = "the save " + path + " cannot be resumed: " + why;
    // A save that is not there has nothing to move, so the reason alone is enough.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::string moveWhy;
    const std::string aside = SaveFile::MoveAside(path, &moveWhy);
    *line += aside.empty() ? "; it could not be moved aside (" + moveWhy + ")"
                           : "; moved it to " + aside;
    return std::nullopt;
}

// Gives one level for each seat, people included, so that the list lines up with the seats; a kind
// other than "strong" becomes standard.
std::vector<ComputerLevel> SavedLevels(const SaveGame& save) {
    std::vector<ComputerLevel> levels;
    for (const SavedSeat& seat : save.seats)
        levels.push_back(seat.kind == "strong" ? ComputerLevel::STRONG : ComputerLevel::STANDARD);
    return levels;
}

// Only prepares the resume: the save is copied into the hooks and applied when the next game is
// built, so this must come before "Main" is loaded.
void ResumeNextGame(const SaveGame& save) {
    std::vector<bool> seats;
    for (const SavedSeat& seat : save.seats) seats.push_back(seat.kind != "person");
    HandOverSeats(seats, SavedLevels(save));
    Hooks().pending = save;
    Install();
}

void ResumeHeadless(const SaveGame& save, GameRunOptions& run) {
    ResumeNextGame(save);
    // PlayHeadlessGame hands over the seats of run itself, which would replace those set by
    // ResumeNextGame, so run has to carry the same ones.
    run.seats.clear();
    for (const SavedSeat& seat : save.seats) run.seats.push_back(seat.kind != "person");
    run.levels = SavedLevels(save);
    run.dice = save.dice == "random" ? DiceMode::RANDOM : DiceMode::PHYSICS;
    // The saved turn opens again and is counted again: for turn 12, 11 were played before it.
    run.turnsBefore = save.turn - 1;
}

// Both the hooks and run.stop refer to at itself, so it must outlive the game and stay until the
// hooks are cleared.
void InstallSaveAt(SaveAt& at, GameRunOptions& run) {
    Hooks().at = &at;
    Install();
    run.stop = [&at] { return at.written || at.failed; };
}

void InstallAutosave(const std::string& dataDir, const std::string& fingerprint) {
    Hooks().autosaveDir = dataDir;
    Hooks().autosaveFingerprint = fingerprint;
    Install();
}

namespace {
std::string ResumePath(const Options& options) {
    // Without a file name the save comes from the data folder, the same path that autosaving there
    // writes.
    if (options.resume && !options.resume->empty()) return *options.resume;
    return SaveFile::SavePath(SaveFile::DataDir(options.dataDir));
}
}  // namespace

int RunHeadlessWithSaves(const Options& options, const BoardContent& content, GameRunOptions& run,
                         std::ostream& out) {
    const std::string fingerprint = ContentFingerprint(options.content);
    if (options.resume) {
        std::string line;
        // Done before the save-at block, because a resumed save may change run.dice and the new
        // save must record the dice really used.
        if (std::optional<SaveGame> save =
                LoadSave(ResumePath(options), content, fingerprint, &line))
            ResumeHeadless(*save, run);
        else
            std::cerr << "aqar: " << line << "; a new game starts\n";
    }
    SaveAt at;
    if (!options.saveAt.empty()) {
        at.turn = std::stoi(options.saveAt[0]);
        at.path = options.saveAt[1];
        at.fingerprint = fingerprint;
        at.dice = run.dice == DiceMode::RANDOM ? "random" : "physics";
        InstallSaveAt(at, run);
    }
    // If no data folder is found the path is empty, and OnTurnOpening then skips the autosave.
    if (options.autosave) InstallAutosave(SaveFile::DataDir(options.dataDir), fingerprint);
    // With a save asked for, the game is played without its winner line; the outcome is then told
    // by at.
    const int status = at.path.empty() ? RunHeadlessGame(run, out) : [&] {
        PlayHeadlessGame(run);
        return 0;
    }();
    // The hooks still point at the local at, so they are cleared before any return.
    ClearSaveHooks();
    if (at.path.empty()) return status;
    if (at.failed) {
        std::cerr << at.line << "\n";
        return 2;
    }
    // Statuses tell the outcomes apart: 0 when the save was written, 2 when writing failed, 3 when
    // the game ended too early.
    if (!at.written) {
        std::cerr << "aqar: the game ended before turn " << at.turn << "; nothing saved\n";
        return 3;
    }
    out << at.line << "\n";
    return 0;
}

namespace {
// The menu's line under "متابعة": the turn and the seats still playing.
std::string Summary(const SaveGame& save) {
    std::string names;
    for (const SavedSeat& seat : save.seats) {
        if (seat.out) continue;
        names += (names.empty() ? "" : "، ") + seat.name;
    }
    return "الدور " + std::to_string(save.turn) + ": " + names;
}

void OfferContinue(const std::string& path, const BoardContent& content,
                   const std::string& fingerprint) {
    std::error_code error;
    // No save is the ordinary case for a first start, so it is passed over without a message.
    if (!std::filesystem::exists(path, error)) return;
    std::string line;
    std::optional<SaveGame> save = LoadSave(path, content, fingerprint, &line);
    ContinueOffer& offer = ContinueOffer::Get();
    if (!save) {
        std::cerr << "aqar: " << line << "\n";
        offer.problem = "تعذّرت متابعة اللعبة المحفوظة، فنُقلت جانبًا";
        return;
    }
    offer.summary = Summary(*save);
    // The choice is made later from the menu, so the lambda owns a copy of the save. The hooks are
    // filled before the scene loads, as the restore needs.
    offer.resume = [save = *save] {
        ResumeNextGame(save);
        engine::SceneManager::LoadScene("Main");
    };
}
}  // namespace

// Returns true only when a save is ready for the next game built; the caller can tell from this
// that a game is waiting. A menu offer alone gives false.
bool PrepareWindowSaves(const Options& options, const BoardContent& content, bool autosave) {
    const std::string fingerprint = ContentFingerprint(options.content);
    const std::string dataDir = SaveFile::DataDir(options.dataDir);
    if (autosave && !dataDir.empty()) InstallAutosave(dataDir, fingerprint);
    if (!options.resume) {
        // Seats named on the command line ask for a new game, so the old one is not offered, nor
        // is its file read or moved.
        if (!dataDir.empty() && !options.seats)
            OfferContinue(SaveFile::SavePath(dataDir), content, fingerprint);
        return false;
    }
    std::string line;
    std::optional<SaveGame> save = LoadSave(ResumePath(options), content, fingerprint, &line);
    if (!save) {
        std::cerr << "aqar: " << line << "; a new game starts\n";
        return false;
    }
    ResumeNextGame(*save);
    return true;
}

// Drops the callbacks as well as the record, so a later game in this process neither resumes nor
// saves by leftover settings.
void ClearSaveHooks() {
    Players::restoreSeats = nullptr;
    Players::onTurnOpening = nullptr;
    Hooks() = SaveHooks{};
}

}  // namespace aqar
