#include "app/GameRun.h"

#include <algorithm>
#include <iostream>

#include "app/Seats.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {

// Counts turns and catches the winner from the channels; it registers before the scene loads,
// so it hears the first turn too.
struct RunWatch {
    int turns = 0;
    float lastTurnAt = 0.0f;
    std::string winner;
    bool won = false;
    engine::GameObject* object = nullptr;

    RunWatch() {
        object = engine::GameObject::Create("GameRun");
        engine::GameObject::DontDestroyOnLoad(object);
        auto* turn = object->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnEndTurn));
        turn->response.AddListener([this](engine::Component*, const Payload&) {
            ++turns;
            lastTurnAt = engine::Time::time();
        });
        auto* win =
            object->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnDeclareWinner));
        win->response.AddListener([this](engine::Component* sender, const Payload&) {
            if (won) return;
            won = true;
            if (auto* player = dynamic_cast<PlayerBehavior*>(sender)) winner = player->playerName;
        });
    }
    ~RunWatch() { engine::GameObject::Destroy(object); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;
};

}  // namespace

GameRunResult PlayHeadlessGame(const GameRunOptions& options) {
    GameRunResult result;
    RunWatch watch;
    HandOverSeats(options.seats, options.levels);
    engine::SceneManager::LoadScene("Main");
    const long cap = options.maxFrames < 0 ? -1 : options.maxFrames;
    auto stalled = [&] {
        return watch.turns > 0 && engine::Time::time() - watch.lastTurnAt > options.stallSeconds;
    };
    while (cap < 0 || result.frames < cap) {
        if (watch.won || watch.turns > options.maxTurns) break;
        if (stalled()) {
            result.stalled = true;
            break;
        }
        engine::Engine::Frame(engine::HeadlessLoop::kFrameSeconds);
        ++result.frames;
    }
    result.turns = std::clamp(watch.turns, 0, std::max(0, options.maxTurns));
    if (watch.won) result.winner = watch.winner.empty() ? "?" : watch.winner;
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
