#pragma once
// Saves on the command line: --save-at N FILE, --resume [FILE], --data-dir DIR, and the
// autosave of window games. Connects the game's turn openings to the save files.

#include <optional>
#include <ostream>
#include <string>

#include "game/save/SaveGame.h"

namespace aqar {

struct BoardContent;
struct GameRunOptions;

// Hash of the content's canonical bytes (every file parsed and written back compactly): a
// save only resumes on the content it was played with.
std::string ContentFingerprint(const std::optional<std::string>& contentDir);

// The save in the file, checked whole against the content; otherwise nothing, the one line
// that says why in line, and the file moved aside when it exists.
std::optional<SaveGame> LoadSave(const std::string& path, const BoardContent& content,
                                 const std::string& fingerprint, std::string* line);

// Puts a loaded save in place for the next game built: its seats and the state at its turn.
void ResumeNextGame(const SaveGame& save);

// Headless: the run's options follow the save (seats, dice, the turns before it).
void ResumeHeadless(const SaveGame& save, GameRunOptions& run);

// Takes the save as turn `turn` opens (or the first turn after it that does not open on a
// bankruptcy), writes it to path and stops the run; done reports whether it was written.
struct SaveAt {
    int turn = 0;
    std::string path;
    std::string fingerprint;
    std::string dice;
    bool written = false;
    bool failed = false;
    std::string line;  // what happened, for the run's output
};
void InstallSaveAt(SaveAt& at, GameRunOptions& run);

// Window games: every turn's save to save.json in dataDir, the previous one kept beside it. A
// failing write is reported once in the log and the game goes on.
void InstallAutosave(const std::string& dataDir, const std::string& fingerprint);

struct Options;
// A headless board game with the run's save options (--resume, --save-at, --autosave); the
// status of RunHeadlessGame, or 0 once the save asked for is written, 2 when it cannot be.
int RunHeadlessWithSaves(const Options& options, const BoardContent& content, GameRunOptions& run,
                         std::ostream& out);
// A window run: the save to resume (when --resume names a good one) is handed to the next
// Main scene, the menu is offered the data folder's save, and with autosave every turn is
// saved. True when the game resumes.
bool PrepareWindowSaves(const Options& options, const BoardContent& content, bool autosave);

// Removes every hook the functions above installed.
void ClearSaveHooks();

}  // namespace aqar
