/*
 * Plays one game without a window by loading the main scene and stepping frames until something
 * ends it. A watcher object listens to the game's event channels and keeps the running tally,
 * while the frame loop reads that tally between frames to decide whether to go on. The watcher,
 * the dice and the seats must be in place before the scene loads. The animation speed is
 * process-wide, so it is changed for one game and then put back.
 */
#include "app/GameRun.h"

#include <algorithm>
#include <iostream>

#include "app/Seats.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/tween/Tweens.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/SeededDice.h"

namespace aqar {

namespace {

// Counts turns and catches the winner and the bankruptcies from the channels; it registers
// before the scene loads, so it hears the first turn too.
struct RunWatch {
    int turns = 0;
    float lastTurnAt = 0.0f;
    std::string winner;
    int winnerSeat = -1;
    bool won = false;
    std::vector<int> bankruptSeats;
    engine::GameObject* object = nullptr;

    RunWatch() {
        object = engine::GameObject::Create("GameRun");
        // The watcher is made before the scene is loaded and has to survive that load, or its
        // listeners would go with it.
        engine::GameObject::DontDestroyOnLoad(object);
        using C = engine::Component;
        ListenOn(*object, Channels::OnEndTurn, [this](C*) {
            ++turns;
            lastTurnAt = engine::Time::time();
        });
        ListenOn(*object, Channels::OnDeclareWinner, [this](C* sender) {
            // The first declaration counts; a later one cannot replace the winner.
            if (won) return;
            won = true;
            if (auto* player = AsPlayer(sender)) {
                winner = player->playerName;
                winnerSeat = player->index;
            }
        });
        ListenOn(*object, Channels::OnBankruptcy, [this](C*, OnBankruptcyEventData& record) {
            if (!record.bankruptPlayer) return;
            const int seat = record.bankruptPlayer->index;
            // Keeps one entry per seat, in the order first heard, even if a bankruptcy is raised
            // twice.
            if (std::find(bankruptSeats.begin(), bankruptSeats.end(), seat) == bankruptSeats.end())
                bankruptSeats.push_back(seat);
        });
    }
    // The listeners hold this pointer, so their object goes when the watch does. For the same
    // reason the watch cannot be copied.
    ~RunWatch() { engine::GameObject::Destroy(object); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;
};

// The value-animation speed for the length of one game.
struct SpeedScope {
    // The initialiser runs before the constructor's body, so this holds the speed from before the
    // change.
    float before = engine::Tweens::Speed();
    explicit SpeedScope(float speed) { engine::Tweens::SetSpeed(speed); }
    ~SpeedScope() { engine::Tweens::SetSpeed(before); }
    SpeedScope(const SpeedScope&) = delete;
    SpeedScope& operator=(const SpeedScope&) = delete;
};

}  // namespace

GameRunResult PlayHeadlessGame(const GameRunOptions& options) {
    GameRunResult result;
    SpeedScope speed(options.presentationSpeed);
    RunWatch watch;
    // A resumed game goes on counting from the save, so maxTurns covers the whole game and not
    // just the resumed part.
    watch.turns = options.turnsBefore;
    // Attached to the watcher's object, which outlives the scene load.
    if (options.dice == DiceMode::RANDOM) SeededDice::AddTo(watch.object);
    HandOverSeats(options.seats, options.levels);
    engine::SceneManager::LoadScene("Main");
    const long cap = options.maxFrames < 0 ? -1 : options.maxFrames;
    auto stalled = [&] {
        // Before the first counted turn there is nothing to measure from, so a new game is not
        // judged stalled until one has been heard.
        return watch.turns > 0 && engine::Time::time() - watch.lastTurnAt > options.stallSeconds;
    };
    while (true) {
        // The winner is tested first, so a game won in the very frame that reaches a cap still
        // counts as won.
        if (watch.won) break;
        if (options.stop && options.stop()) break;
        if (watch.turns > options.maxTurns) {
            result.turnCapped = true;
            break;
        }
        // A cap of 0 stops before the first frame; -1 skips the test.
        if (cap >= 0 && result.frames >= cap) {
            result.frameCapped = true;
            break;
        }
        if (stalled()) {
            result.stalled = true;
            break;
        }
        engine::HeadlessLoop::Frame();
        ++result.frames;
    }
    // The loop stops once the count has passed the limit: with maxTurns 2000 it ends at 2001, and
    // 2000 is reported.
    result.turns = std::clamp(watch.turns, 0, std::max(0, options.maxTurns));
    if (watch.won) {
        // A winner without a name still needs some text, because RunHeadlessGame takes an empty
        // one to mean that nobody won.
        result.winner = watch.winner.empty() ? "?" : watch.winner;
        result.winnerSeat = watch.winnerSeat;
    }
    result.bankruptSeats = watch.bankruptSeats;
    return result;
}

int RunHeadlessGame(const GameRunOptions& options, std::ostream& out) {
    GameRunResult result = PlayHeadlessGame(options);
    if (result.stalled)
        std::cerr << "aqar: no turn opened for " << options.stallSeconds
                  << " s of game time; the run stops\n";
    if (!result.winner.empty()) {
        out << "winner " << result.winner << " after " << result.turns << " turns\n";
        return 0;
    }
    out << "no winner after " << result.turns << " turns\n";
    return 3;
}

}  // namespace aqar
